/*
 * Tests the protocol message layer. It covers the action enum's index and wire code, the
 * two-element [code, body] envelope read by Message::fromList and written by toList, and the
 * framing of message packets and data-frame packets. It also checks page names taken from URL
 * paths, and the key order and defaults of outgoing and incoming bodies. Each test builds values
 * directly and compares them with literal expectations. Malformed input is expected to throw
 * ProtocolError, and for some cases the exact message text is checked.
 */
#include "tundel/protocol/message.h"
#include "tundel/protocol/message_bodies.h"
#include "tundel/protocol/msgpack_encoder.h"
#include "tundel/protocol/packet.h"
#include "tundel/protocol/page_media.h"
#include "tundel/protocol/protocol_error.h"

#include <gtest/gtest.h>

namespace tundel {
namespace {

// Collects keys in iteration order, so comparing with a vector checks their order as well as their
// presence.
std::vector<std::string> keysOf(const ValueMap& map) {
  std::vector<std::string> keys;
  for (const auto& entry : map) keys.push_back(entry.first);
  return keys;
}

// Each action's index is its position in allMessageActions, and its wire code is one higher. So
// the first action is code 1, and code 0 never names an action.
TEST(MessageAction, IndexAndWireCodeAreSeparate) {
  for (size_t i = 0; i < allMessageActions.size(); ++i) {
    EXPECT_EQ(actionIndex(allMessageActions[i]), int(i));
    EXPECT_EQ(wireCode(allMessageActions[i]), int(i) + 1);
  }
  EXPECT_EQ(toString(MessageAction::invokeControlMethod), "MessageAction.invokeControlMethod");
}

// Code 2 selects patchControl. toList rebuilds the same two-element envelope, so the list
// round-trips.
TEST(Message, FromListFindsTheActionByWireCode) {
  const Message m = Message::fromList({2, ValueMap{{"id", 1}}});
  EXPECT_EQ(m.action, MessageAction::patchControl);
  EXPECT_EQ(m.body["id"].toInt(), 1);
  EXPECT_EQ(Value(m.toList()), Value(ValueList{2, ValueMap{{"id", 1}}}));
}

// The cases cover codes out of range, a code or body of the wrong type, and an envelope with too
// few or too many elements.
TEST(Message, MalformedEnvelopesAreRejected) {
  struct Case {
    const char* name;
    ValueList list;
  } cases[] = {
      {"unknown code 8", {8, ValueMap{}}},
      {"code 0", {0, ValueMap{}}},
      {"code is a string", {"1", ValueMap{}}},
      {"body is a list", {1, ValueList{}}},
      {"one element", {1}},
      {"three elements", {1, ValueMap{}, 3}},
  };
  for (const auto& c : cases) EXPECT_THROW(Message::fromList(c.list), ProtocolError) << c.name;
  // The unknown-code case is decoded again so that the exact message text can be compared.
  try {
    Message::fromList({8, ValueMap{}});
  } catch (const ProtocolError& e) {
    EXPECT_STREQ(e.what(), "Unknown message action: 8");
  }
}

TEST(Packet, ControlEventWithoutDataIsTheDocumentedBytes) {
  const ControlEventBody event{5, "click", Value()};
  const QByteArray packet = encodeMessagePacket({MessageAction::controlEvent, event.toMap()});
  // 0, then [3, {"target": 5, "name": "click", "data": nil}]
  EXPECT_EQ(packet.toHex().toStdString(), "00" "92" "03" "83" "a6746172676574" "05" "a46e616d65" "a5636c69636b"
                                          "a464617461" "c0");
  // Decoding the same bytes restores the action and the body's key order.
  const Message back = decodeMessagePacket(packet);
  EXPECT_EQ(back.action, MessageAction::controlEvent);
  EXPECT_EQ(keysOf(back.body), (std::vector<std::string>{"target", "name", "data"}));
}

// Covers empty input, byte strings the expectations mark as not a list or truncated, and a data
// frame shorter than its fixed header. All must raise ProtocolError.
TEST(Packet, BadPacketsAreErrors) {
  EXPECT_THROW(decodeMessagePacket(QByteArray()), ProtocolError);
  EXPECT_THROW(decodeMessagePacket(QByteArray::fromHex("01c0")), ProtocolError);
  EXPECT_THROW(decodeMessagePacket(QByteArray::fromHex("00c0")), ProtocolError) << "not a list";
  EXPECT_THROW(decodeMessagePacket(QByteArray::fromHex("009208")), ProtocolError) << "truncated";
  EXPECT_THROW(decodeDataFramePacket(QByteArray::fromHex("01020000")), ProtocolError);
}

// As the expected hex shows, a leading byte is followed by the channel id low byte first
// (0x01020304 is written as 04 03 02 01), then the payload unchanged. An empty payload survives
// the round trip.
TEST(Packet, DataFramesCarryALittleEndianChannelId) {
  const QByteArray packet = encodeDataFramePacket(0x01020304, "xyz");
  EXPECT_EQ(packet.toHex().toStdString(), "0104030201" + QByteArray("xyz").toHex().toStdString());
  const DataFrame frame = decodeDataFramePacket(packet);
  EXPECT_EQ(frame.channelId, 0x01020304u);
  EXPECT_EQ(frame.payload, "xyz");
  EXPECT_EQ(decodeDataFramePacket(encodeDataFramePacket(7, {})).payload, QByteArray());
}

// As the cases show, the name is at most the first two path segments, without slashes: "/a/b/c/"
// gives "a/b". A URL with no path, or only "/", gives an empty name whatever its scheme.
TEST(PageName, FromUrlPath) {
  struct Case {
    std::string url, name;
  } cases[] = {
      {"http://localhost:8550/", ""},
      {"http://localhost:8550", ""},
      {"http://localhost:8550/a/b/c/", "a/b"},
      {"http://localhost:8550/app", "app"},
      {"http://localhost:8550/app/", "app"},
      {"tcp://127.0.0.1:8550", ""},
      {"heskbridge://51234", ""},
      // Escapes stay as the URL has them.
      {"http://localhost:8550/my%20app", "my%20app"},
      {"tcp://127.0.0.1:8550/caf%C3%A9/menu/x", "caf%C3%A9/menu"},
  };
  for (const auto& c : cases) EXPECT_EQ(pageNameFromUrl(c.url), c.name) << c.url;
}

// Each body's toMap lists its keys in a fixed order. An absent optional, such as session_id or
// error, is still written as a null key rather than left out.
TEST(OutgoingBodies, KeysInWireOrder) {
  RegisterClientRequestBody reg{std::nullopt, "app", ValueMap{{"route", "/"}}};
  EXPECT_EQ(keysOf(reg.toMap()), (std::vector<std::string>{"session_id", "page_name", "page"}));
  EXPECT_TRUE(reg.toMap()["session_id"].isNull());

  EXPECT_EQ(keysOf(UpdateControlBody{3, ValueMap{{"value", "x"}}}.toMap()), (std::vector<std::string>{"id", "props"}));

  // A failed call carries an empty result plus the error text. A successful call carries the
  // result with error as null.
  const ValueMap response = InvokeMethodResponseBody{4, "c1", Value(), std::string("boom")}.toMap();
  EXPECT_EQ(keysOf(response), (std::vector<std::string>{"control_id", "call_id", "result", "error"}));
  EXPECT_EQ(response["error"].toString(), "boom");
  EXPECT_TRUE((InvokeMethodResponseBody{4, "c1", 7, std::nullopt}.toMap()["error"].isNull()));

  // A default PageMediaData still writes all six keys, and its padding is a nested map with four
  // sides.
  const ValueMap media = PageMediaData{}.toMap();
  EXPECT_EQ(keysOf(media), (std::vector<std::string>{"padding", "view_padding", "view_insets", "device_pixel_ratio",
                                                     "orientation", "always_use_24_hour_format"}));
  EXPECT_EQ(keysOf(*media["padding"].asMap()), (std::vector<std::string>{"top", "right", "bottom", "left"}));
  EXPECT_EQ(keysOf(KeyboardEvent{"A", true}.toMap()), (std::vector<std::string>{"key", "shift", "ctrl", "alt", "meta"}));
}

// Changing one nested inset, or only the boolean flag, must make the values unequal. This shows
// equality looks into nested structs and flags alike.
TEST(PageMediaData, EqualityComparesEveryField) {
  PageMediaData a, b;
  EXPECT_EQ(a, b);
  b.viewInsets.bottom = 1;
  EXPECT_NE(a, b);
  b = a;
  b.alwaysUse24HourFormat = true;
  EXPECT_NE(a, b);
}

// Missing optional keys take defaults: a timeout of 10 seconds, null args and is_stderr false. An
// explicit timeout of 0 stays zero instead of being replaced by the default.
TEST(IncomingBodies, DefaultsForOptionalKeys) {
  const auto invoke = InvokeMethodRequestBody::fromJson(ValueMap{{"control_id", 1}, {"call_id", "a"}, {"name", "focus"}});
  EXPECT_EQ(invoke.timeout, Duration::fromSeconds(10));
  EXPECT_TRUE(invoke.args.isNull());
  EXPECT_EQ(InvokeMethodRequestBody::fromJson({{"control_id", 1}, {"call_id", "a"}, {"name", "f"}, {"timeout", 0}})
                .timeout,
            Duration{0});

  EXPECT_FALSE(PythonOutputBody::fromJson({{"text", "hi"}}).isStderr);
  EXPECT_TRUE(PythonOutputBody::fromJson({{"text", "hi"}, {"is_stderr", true}}).isStderr);

  // succeeded depends only on the error key. A missing key, null or an empty string counts as
  // success; any non-empty text counts as failure.
  struct Case {
    const char* name;
    ValueMap body;
    bool succeeded;
  } registrations[] = {
      {"no error key", {{"session_id", "s"}, {"page_patch", ValueMap{}}}, true},
      {"nil error", {{"page_patch", ValueMap{}}, {"error", nullptr}}, true},
      {"empty error", {{"page_patch", ValueMap{}}, {"error", ""}}, true},
      {"error text", {{"page_patch", ValueMap{}}, {"error", "no page"}}, false},
  };
  for (const auto& c : registrations)
    EXPECT_EQ(RegisterClientResponseBody::fromJson(c.body).succeeded(), c.succeeded) << c.name;
}

// Each lambda decodes one bad body. A required key that is missing or of the wrong Value type,
// such as an id given as the string "1", must throw ProtocolError.
TEST(IncomingBodies, RequiredKeysMissingOrMistypedAreTypeErrors) {
  struct Case {
    const char* name;
    std::function<void()> decode;
  } cases[] = {
      {"register without page_patch", [] { RegisterClientResponseBody::fromJson({{"session_id", "s"}}); }},
      {"register with list page_patch", [] { RegisterClientResponseBody::fromJson({{"page_patch", ValueList{}}}); }},
      {"patch without id", [] { PatchControlRequestBody::fromJson({{"patch", ValueList{}}}); }},
      {"patch with string id", [] { PatchControlRequestBody::fromJson({{"id", "1"}, {"patch", ValueList{}}}); }},
      {"patch without patch", [] { PatchControlRequestBody::fromJson({{"id", 1}}); }},
      {"invoke without call_id", [] { InvokeMethodRequestBody::fromJson({{"control_id", 1}, {"name", "x"}}); }},
      {"invoke with text timeout",
       [] { InvokeMethodRequestBody::fromJson({{"control_id", 1}, {"call_id", "a"}, {"name", "x"}, {"timeout", "5"}}); }},
      {"crash without message", [] { SessionCrashedBody::fromJson({}); }},
      {"output without text", [] { PythonOutputBody::fromJson({{"is_stderr", true}}); }},
  };
  for (const auto& c : cases) EXPECT_THROW(c.decode(), ProtocolError) << c.name;
}

}  // namespace
}  // namespace tundel
