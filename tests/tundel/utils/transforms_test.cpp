/*
 * Tests the decoding of matrix recordings: a "ctor" map picks the starting Matrix4 and an "ops"
 * list is applied to it in order. It also tests the detail decoders for rotate, scale, offset,
 * flip and transform. Expected matrices are built by calling Matrix4 directly and compared entry
 * by entry within a tolerance. Malformed recordings must throw DecodeError with an exact message.
 */
#include "tundel/utils/transforms.h"

#include <gtest/gtest.h>

#include <cmath>

#include "tests/tundel/models/model_test_support.h"
#include "tundel/utils/decode_error.h"

namespace tundel {
namespace {

using test::wire;
using ui::Matrix4;

// All 16 entries are compared within 1e-12 so that rounding in the trigonometric builds does not
// fail the test. Each mismatch names the JSON and the row and column.
void expectNear(const Matrix4& a, const Matrix4& b, const char* what) {
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 4; ++c) EXPECT_NEAR(a.entry(r, c), b.entry(r, c), 1e-12) << what << " at " << r << "," << c;
}

TEST(MatrixRecording, ConstructorsAndOperationsInOrder) {
  // This is the expected result for ops translate then scale. It is also the expected result for a
  // translation ctor followed by a multiply op whose argument is a scale recording.
  Matrix4 translateThenScale = Matrix4::translation(10, 20);
  translateThenScale.scale(2, 3, 1);
  Matrix4 rotated = Matrix4::identity();
  // X then Y are multiplied on the right, then Z is rotated in place. This matches the ops list,
  // whose non-map entry 7 is passed over.
  rotated = rotated * Matrix4::rotationX(0.5) * Matrix4::rotationY(0.25);
  rotated.rotateZ(1);
  Matrix4 entry;
  entry.setEntry(3, 2, -0.001);
  // Rows traced: "translation_values" with two args gives z 0, and "diagonal3_values" with one arg
  // scales only x, giving (2, 1, 1). A "scale" op with one arg scales all three axes by 2, while
  // "scale" with no args leaves identity.
  const struct {
    const char* json;
    Matrix4 expected;
  } cases[] = {
      {"{}", Matrix4::identity()},
      {R"({"ctor": {"name": "identity"}})", Matrix4::identity()},
      {R"({"ctor": {"name": "translation_values", "args": [1, 2]}})", Matrix4::translation(1, 2, 0)},
      {R"({"ctor": {"name": "diagonal3_values", "args": [2]}})", Matrix4::scaling(2, 1, 1)},
      {R"({"ctor": {"name": "rotation_z", "args": [0.5]}})", Matrix4::rotationZ(0.5)},
      {R"({"ctor": {"name": "skew_x", "args": [0.3]}})", Matrix4::skew(0.3, 0)},
      {R"({"ctor": {"name": "skew_y", "args": [0.3]}})", Matrix4::skew(0, 0.3)},
      {R"({"ops": [{"name": "translate", "args": [10, 20]}, {"name": "scale", "args": [2, 3]}]})", translateThenScale},
      {R"({"ops": [{"name": "scale", "args": [2]}]})", Matrix4::scaling(2, 2, 2)},
      {R"({"ops": [{"name": "scale"}]})", Matrix4::identity()},
      {R"({"ops": [{"name": "rotate_x", "args": [0.5]}, {"name": "rotate_y", "args": [0.25]}, 7,
          {"name": "rotate_z", "args": [1]}]})",
       rotated},
      {R"({"ops": [{"name": "set_entry", "args": [3, 2, -0.001]}]})", entry},
      {R"({"ctor": {"name": "translation_values", "args": [10, 20, 0]},
          "ops": [{"name": "multiply", "args": [{"ops": [{"name": "scale", "args": [2, 3]}]}]}]})",
       translateThenScale},
  };
  for (const auto& c : cases) expectNear(parseMatrixRecording(wire(c.json)), c.expected, c.json);
}

// Each row must throw DecodeError whose text matches exactly; if a row decodes, ADD_FAILURE names
// it. A nested multiply argument that is not a map fails with the same message as a top-level
// list.
TEST(MatrixRecording, UnknownCallsAndBadShapesFailWithTheirMessage) {
  const struct {
    const char* json;
    const char* message;
  } cases[] = {
      {R"({"ctor": {"name": "perspective"}})", "Unsupported Matrix4 constructor: perspective"},
      {R"({"ops": [{"name": "shear", "args": [1]}]})", "Unsupported Matrix4 operation: shear"},
      {"[1, 2]", "matrix must be a map"},
      {R"({"ops": [{"name": "multiply", "args": [3]}]})", "matrix must be a map"},
      {R"({"ops": [{"name": "set_entry", "args": [4, 0, 1]}]})", "Matrix4 set_entry out of range: 4, 0"},
      {R"({"ops": [{"name": "set_entry", "args": [0, -1, 1]}]})", "Matrix4 set_entry out of range: 0, -1"},
  };
  for (const auto& c : cases) {
    try {
      parseMatrixRecording(wire(c.json));
      ADD_FAILURE() << c.json << " decoded";
    } catch (const DecodeError& e) {
      EXPECT_STREQ(e.what(), c.message);
    }
  }
  EXPECT_THROW(parseTransformDetails(wire(R"({"matrix": 5})")), DecodeError);
  // A map whose only key is "origin", with no matrix, throws rather than returning an empty
  // result.
  EXPECT_THROW(parseTransformDetails(wire(R"({"origin": [1, 2]})")), DecodeError);
}

TEST(TransformDetailsDecoders, NumbersAreAboutTheCentreAndMapsCarryOptions) {
  // A bare number is the angle, with centre alignment and hit tests transformed.
  auto rotate = parseRotationDetails(wire("0.5"));
  ASSERT_TRUE(rotate);
  EXPECT_EQ(rotate->angle, 0.5);
  EXPECT_EQ(rotate->alignment, ui::Alignment::center());
  EXPECT_TRUE(rotate->transformHitTests);
  rotate = parseRotationDetails(wire(R"({"angle": 1, "alignment": {"x": -1, "y": -1}, "origin": [2, 3],
      "transform_hit_tests": false, "filter_quality": "high"})"));
  EXPECT_EQ(rotate->alignment, ui::Alignment::topLeft());
  EXPECT_EQ(rotate->origin, (ui::Offset{2, 3}));
  EXPECT_FALSE(rotate->transformHitTests);
  EXPECT_EQ(rotate->filterQuality, ui::FilterQuality::high);

  auto scale = parseScale(wire("2"));
  EXPECT_EQ(scale->scale, 2);
  // In map form scale_x and scale_y are read separately, and the string "3" counts as a number.
  // The uniform scale stays unset.
  scale = parseScale(wire(R"({"scale_x": 2, "scale_y": "3"})"));
  EXPECT_EQ(scale->scale, std::nullopt);
  EXPECT_EQ(scale->scaleX, 2);
  EXPECT_EQ(scale->scaleY, 3);

  auto offset = parseOffsetDetails(wire("[0.5, -1]"));
  EXPECT_EQ(offset->x, 0.5);
  EXPECT_EQ(offset->y, -1);
  // A missing x reads as 0, and the string "false" turns hit-test transforming off.
  offset = parseOffsetDetails(wire(R"({"y": 2, "transform_hit_tests": "false"})"));
  EXPECT_EQ(offset->x, 0);
  EXPECT_FALSE(offset->transformHitTests);

  auto flip = parseFlipDetails(wire(R"({"flip_x": true})"));
  EXPECT_TRUE(flip->flipX);
  EXPECT_FALSE(flip->flipY);

  // translate with one arg moves by (5, 0). No alignment is set unless one is given.
  auto transform = parseTransformDetails(wire(R"({"matrix": {"ops": [{"name": "translate", "args": [5]}]}})"));
  ASSERT_TRUE(transform);
  EXPECT_EQ(transform->matrix, Matrix4::translation(5, 0));
  EXPECT_EQ(transform->alignment, std::nullopt);

  // A null, a bool or a numeric string gives no result, even though "3" is accepted inside a scale
  // map.
  for (const char* json : {"null", "\"0.5\"", "true"}) {
    EXPECT_FALSE(parseRotationDetails(wire(json))) << json;
    EXPECT_FALSE(parseScale(wire(json))) << json;
    EXPECT_FALSE(parseFlipDetails(wire(json))) << json;
    EXPECT_FALSE(parseTransformDetails(wire(json))) << json;
  }

  test::RecordingSession session;
  // The getters read the control's "rotate", "scale", "offset" and "flip" properties. With no
  // transform property, getTransformDetails is empty.
  auto control = session.build(R"({"_c": "Container", "_i": 4, "rotate": 0.25, "scale": {"scale": 3},
      "offset": [1, 0], "flip": {"flip_y": true}})");
  EXPECT_EQ(getRotationDetails(*control)->angle, 0.25);
  EXPECT_EQ(getScale(*control)->scale, 3);
  EXPECT_EQ(getOffsetDetails(*control)->x, 1);
  EXPECT_TRUE(getFlipDetails(*control)->flipY);
  EXPECT_FALSE(getTransformDetails(*control));
}

}  // namespace
}  // namespace tundel
