/*
 * Checks the functions that turn pointer and gesture details into maps with short keys for event
 * payloads. One test checks that each map's keys come in a fixed order, both in the ValueMap
 * itself and in the MessagePack bytes TundelMsgpackEncoder produces. The other checks the values:
 * positions as x/y maps, device kinds as names, timestamps as Durations in microseconds, and null
 * where a value is absent.
 */
#include "tundel/utils/event_payloads.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/tundel/models/model_test_support.h"
#include "tundel/protocol/msgpack_encoder.h"

namespace tundel {
namespace {

using namespace std::chrono_literals;
using test::wire;

// Collects the keys in the map's iteration order, so comparing with a list checks order as well as
// membership.
std::vector<std::string> keys(const ValueMap& map) {
  std::vector<std::string> out;
  for (const auto& [key, value] : map) out.push_back(key);
  return out;
}

// The keys as they appear in the encoded bytes, in order: every short key is
// a fixstr, so finding each after the previous one checks the wire order.
void expectEncodedKeyOrder(const ValueMap& map, const std::vector<std::string>& expected) {
  const QByteArray bytes = TundelMsgpackEncoder::encode(Value(map));
  // fixmap up to 15 entries, map16 above
  qsizetype from = expected.size() < 16 ? 1 : 3;
  // For the 18 pointer keys the header is map16 (0xDE) followed by a two-byte count, so the key
  // search starts at byte 3. For 3 keys the one-byte header is 0x80 | 3, and the search starts at
  // byte 1.
  if (expected.size() < 16)
    ASSERT_EQ(uint8_t(bytes[0]), 0x80 | expected.size());
  else
    ASSERT_EQ(uint8_t(bytes[0]), 0xDE);
  for (const std::string& key : expected) {
    // Each token is the fixstr prefix 0xA0 ORed with the length, then the key bytes; for "ts" that
    // is 0xA2 followed by t and s.
    QByteArray token(1, char(0xA0 | key.size()));
    token += QByteArray::fromStdString(key);
    const qsizetype at = bytes.indexOf(token, from);
    ASSERT_GE(at, from) << key;
    // indexOf returns -1 when no match follows, which fails ASSERT_GE. Resuming just past each
    // match makes a key that appears out of the listed order fail.
    from = at + token.size();
  }
}

TEST(EventPayloads, KeysInTheirOrderOnTheWire) {
  // Default details are enough here, since this test checks only the keys.
  ui::PointerEvent pointer;
  ui::DragUpdateDetails drag;
  const struct {
    const char* name;
    ValueMap map;
    std::vector<std::string> keys;
  } cases[] = {
      {"pointer",
       pointerEventToMap(pointer),
       {"k", "l", "g", "ts", "dev", "ps", "pMin", "pMax", "dist", "distMax", "size", "rMj", "rMn", "rMin", "rMax", "or",
        "tilt", "ld"}},
      {"scroll", pointerScrollToMap(pointer), {"l", "g", "sd"}},
      {"force press", forcePressToMap({}), {"l", "g", "p"}},
      {"tap down", tapDownToMap({}), {"k", "l", "g"}},
      {"tap up", tapUpToMap({}), {"k", "l", "g"}},
      {"long press down", longPressDownToMap({}), {"l", "g", "k"}},
      {"long press start", longPressStartToMap({}), {"l", "g"}},
      {"long press move", longPressMoveUpdateToMap({}), {"l", "g", "ofo", "lofo"}},
      {"long press end", longPressEndToMap({}), {"l", "g", "v"}},
      {"drag start", dragStartToMap({}), {"k", "l", "g", "ts"}},
      {"drag update", dragUpdateToMap(drag, {}, {}), {"l", "g", "ld", "gd", "pd", "ts"}},
      {"drag end", dragEndToMap({}), {"l", "g", "v", "pv"}},
      {"scale start", scaleStartToMap({}), {"gfp", "lfp", "pc", "ts"}},
      {"scale update", scaleUpdateToMap({}), {"gfp", "fpd", "lfp", "pc", "hs", "vs", "s", "rot", "ts"}},
      {"scale end", scaleEndToMap({}), {"pc", "v"}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(keys(c.map), c.keys) << c.name;
    expectEncodedKeyOrder(c.map, c.keys);
  }
}

TEST(EventPayloads, PositionsKindsAndTimeStamps) {
  // Only the positions are set, so kind stays unset and shows as null.
  const ValueMap tap = tapDownToMap({.globalPosition = {110, 70}, .localPosition = {10, 20}});
  EXPECT_EQ(Value(tap), wire(R"({"k": null, "l": {"x": 10.0, "y": 20.0}, "g": {"x": 110.0, "y": 70.0}})"));
  EXPECT_EQ(tapUpToMap({.kind = ui::PointerDeviceKind::invertedStylus})["k"], Value("invertedStylus"));

  ui::PointerEvent hover{.type = ui::PointerEventType::hover, .timeStamp = 1500us, .device = 3};
  hover.localPosition = {4, 5};
  // With no previous position passed, the local delta has null x and y. Passing (1, 1) gives (4 −
  // 1, 5 − 1) = (3, 4).
  const ValueMap noPrevious = pointerEventToMap(hover);
  EXPECT_EQ(noPrevious["ld"], wire(R"({"x": null, "y": null})"));
  // A 1500 µs timestamp becomes Duration{1500}. This hover event has no kind set and reports
  // mouse.
  EXPECT_EQ(noPrevious["ts"], Value(Duration{1500}));
  EXPECT_EQ(noPrevious["k"], Value("mouse"));
  EXPECT_EQ(noPrevious["dev"], Value(3));
  EXPECT_EQ(pointerEventToMap(hover, ui::Offset{1, 1})["ld"], wire(R"({"x": 3.0, "y": 4.0})"));

  // The previous local and global positions come after the details: the deltas (15 − 10, 10 − 10)
  // and (105 − 100, 50 − 50) are both (5, 0).
  const ValueMap horizontal =
      dragUpdateToMap({.delta = {5, 0}, .primaryDelta = 5.0, .globalPosition = {105, 50}, .localPosition = {15, 10}},
                      {10, 10}, {100, 50});
  EXPECT_EQ(horizontal["ld"], wire(R"({"x": 5.0, "y": 0.0})"));
  EXPECT_EQ(horizontal["gd"], wire(R"({"x": 5.0, "y": 0.0})"));
  EXPECT_EQ(horizontal["pd"], Value(5.0));
  // No sourceTimeStamp was set, so ts is null.
  EXPECT_EQ(horizontal["ts"], Value());
  // Without a primaryDelta, pd is null even though delta is set.
  EXPECT_EQ(dragUpdateToMap({.delta = {5, 3}}, {}, {})["pd"], Value());
  // 2 ms converts to 2000 µs.
  EXPECT_EQ(dragStartToMap({.sourceTimeStamp = 2ms})["ts"], Value(Duration{2000}));

  EXPECT_EQ(scaleStartToMap({.pointerCount = 2})["pc"], Value(2));
  EXPECT_EQ(scaleUpdateToMap({.pointerCount = 2})["pc"], Value(2));
  EXPECT_EQ(scaleEndToMap({.pointerCount = 2})["pc"], Value(2));
  EXPECT_EQ(longPressEndToMap({.velocity = {{30, -40}}})["v"], wire(R"({"x": 30.0, "y": -40.0})"));
  EXPECT_EQ(dragEndToMap({.primaryVelocity = 12.5})["pv"], Value(12.5));
}

}  // namespace
}  // namespace tundel
