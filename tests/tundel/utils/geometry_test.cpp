/*
 * Checks the geometry decoders for edge insets, alignments, offsets, sizes and box constraints,
 * and the control forms that read insets from properties. Maps are read field by field with
 * lenient number parsing, and a missing field becomes 0. Input of the wrong kind gives the
 * caller's default or nullopt. A single offset with fewer than two numbers is the exception and
 * throws DecodeError.
 */
#include <gtest/gtest.h>

#include "tests/tundel/models/model_test_support.h"
#include "tundel/utils/alignment.h"
#include "tundel/utils/decode_error.h"
#include "tundel/utils/edge_insets.h"

namespace tundel {
namespace {

using test::wire;

TEST(GeometryDecoders, EdgeInsetsFromNumbersAndMaps) {
  // An odd value, 99, shows when the fallback is used rather than zero.
  const ui::EdgeInsets fallback = ui::EdgeInsets::all(99);
  const struct {
    const char* json;
    ui::EdgeInsets expected;
  } cases[] = {
      {"8", ui::EdgeInsets::all(8)},
      {"2.5", ui::EdgeInsets::all(2.5)},
      {R"({"left": 4, "top": 2})", {4, 2, 0, 0}},
      {R"({"left": "1", "top": 2.5, "right": 3, "bottom": 4})", {1, 2.5, 3, 4}},
      {R"({"left": "x", "right": null})", {0, 0, 0, 0}},
      {"\"8\"", fallback},
      {"null", fallback},
      {"[1, 2]", fallback},
  };
  // A number sets all four sides. A map reads each side from a number or numeric text, using 0
  // where a side is missing or unreadable, as with left "x". A quoted number, null or a list gives
  // the fallback.
  for (const auto& c : cases) EXPECT_EQ(parseEdgeInsets(wire(c.json), fallback), c.expected) << c.json;
  // In the directional form, left and right map to start and end.
  EXPECT_EQ(parseEdgeInsetsDirectional(wire(R"({"left": 1, "right": 3})")),
            (ui::EdgeInsetsDirectional{.start = 1, .top = 0, .end = 3, .bottom = 0}));
  // A NaN number with no fallback gives all(0).
  EXPECT_EQ(parseEdgeInsets(Value(std::nan(""))), ui::EdgeInsets::all(0));

  test::RecordingSession session;
  auto control = session.build(R"({"_c": "Container", "_i": 2, "padding": {"left": 5}, "margin": 3})");
  // With no key given, getEdgeInsetsDirectional reads padding, whose left of 5 becomes start.
  EXPECT_EQ(getEdgeInsetsDirectional(*control), (ui::EdgeInsetsDirectional{.start = 5}));
  EXPECT_EQ(getEdgeInsets(*control, "margin"), ui::EdgeInsets::all(3));
}

TEST(GeometryDecoders, AlignmentsOffsetsAndSizes) {
  EXPECT_EQ(parseAlignment(wire(R"({"x": -1, "y": 1})")), ui::Alignment::bottomLeft());
  EXPECT_EQ(parseAlignment(wire(R"({"y": "0.5"})")), (ui::Alignment{0, 0.5}));
  EXPECT_EQ(parseAlignment(wire("1"), ui::Alignment::center()), ui::Alignment::center());

  EXPECT_EQ(parseOffset(wire("[3, 4]")), (ui::Offset{3, 4}));
  EXPECT_EQ(parseOffset(wire(R"({"x": 3, "y": 4})")), (ui::Offset{3, 4}));
  // List items past the first two are ignored, but fewer than two throws.
  EXPECT_EQ(parseOffset(wire("[3, 4, 5]")), (ui::Offset{3, 4}));
  EXPECT_EQ(parseOffset(wire("\"3,4\"")), std::nullopt);
  EXPECT_THROW(parseOffset(wire("[3]")), DecodeError);
  EXPECT_THROW(parseOffset(wire("[]")), DecodeError);

  // Inside a list, items that cannot be read as an offset are dropped instead of throwing, here
  // the one-number list and the string. Maps lacking x or y fill 0.
  EXPECT_EQ(parseOffsetList(wire(R"([[1, 2], {"x": 3}, [9], "x", {"y": 4}])")),
            (std::vector<ui::Offset>{{1, 2}, {3, 0}, {0, 4}}));
  // A map is not a list, so the result is nullopt.
  EXPECT_EQ(parseOffsetList(wire("{}")), std::nullopt);

  EXPECT_EQ(parseSize(wire(R"({"width": 10, "height": 20})")), (ui::Size{10, 20}));
  EXPECT_EQ(parseSize(wire(R"({"width": 10})")), (ui::Size{10, 0}));
  EXPECT_EQ(parseSize(wire("10")), std::nullopt);
}

TEST(GeometryDecoders, BoxConstraintsDefaultToUnbounded) {
  EXPECT_EQ(parseBoxConstraints(wire("{}")), ui::BoxConstraints{});
  // The text "inf" reads as infinity. Bounds not given keep the BoxConstraints{} defaults seen in
  // the empty case.
  EXPECT_EQ(parseBoxConstraints(wire(R"({"min_width": 10, "max_height": "inf", "max_width": 50})")),
            (ui::BoxConstraints{.minWidth = 10, .maxWidth = 50, .minHeight = 0, .maxHeight = ui::kInfinity}));
  EXPECT_EQ(parseBoxConstraints(wire("5")), std::nullopt);
}

}  // namespace
}  // namespace tundel
