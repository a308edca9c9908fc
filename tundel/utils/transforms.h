// The transform descriptions of the common control wrapper: rotation, scale,
// offset, flip and a general matrix, each with its origin, alignment and
// hit-test options; and the matrix recording language ({"ctor": call,
// "ops": [call...]}, a call being {"name", "args"}) a general matrix comes in.
// Read next: alignment.h (offsets and alignments).
#pragma once

#include <optional>
#include <string_view>

#include "ui/foundation/alignment.h"
#include "ui/foundation/geometry.h"
#include "ui/foundation/matrix4.h"
#include "ui/painting/paint.h"

namespace tundel {

class Control;
class Value;

struct RotationDetails {
  double angle = 0;  // radians
  ui::Alignment alignment = ui::Alignment::center();
  std::optional<ui::Offset> origin = {};
  bool transformHitTests = true;
  std::optional<ui::FilterQuality> filterQuality = {};
};

struct ScaleDetails {
  std::optional<double> scale = {};
  std::optional<double> scaleX = {};
  std::optional<double> scaleY = {};
  ui::Alignment alignment = ui::Alignment::center();
  std::optional<ui::Offset> origin = {};
  bool transformHitTests = true;
  std::optional<ui::FilterQuality> filterQuality = {};
};

struct OffsetDetails {
  double x = 0;  // fractions of the child's size
  double y = 0;
  bool transformHitTests = true;
  std::optional<ui::FilterQuality> filterQuality = {};
};

struct FlipDetails {
  bool flipX = false;
  bool flipY = false;
  std::optional<ui::Offset> origin = {};
  bool transformHitTests = true;
  std::optional<ui::FilterQuality> filterQuality = {};
};

struct TransformDetails {
  ui::Matrix4 matrix;
  std::optional<ui::Offset> origin = {};
  std::optional<ui::Alignment> alignment = {};
  bool transformHitTests = true;
  std::optional<ui::FilterQuality> filterQuality = {};
};

// A number is the angle about the centre; a map "angle", "alignment",
// "origin", "transform_hit_tests", "filter_quality". Null or another kind: nothing.
std::optional<RotationDetails> parseRotationDetails(const Value& value);
// A number is a uniform factor about the centre; a map "scale", "scale_x",
// "scale_y", "alignment", "origin", "transform_hit_tests", "filter_quality".
std::optional<ScaleDetails> parseScale(const Value& value);
// [x, y] or a map "x", "y", "transform_hit_tests", "filter_quality".
std::optional<OffsetDetails> parseOffsetDetails(const Value& value);
// A map "flip_x", "flip_y", "origin", "transform_hit_tests", "filter_quality".
std::optional<FlipDetails> parseFlipDetails(const Value& value);
// A map "matrix" (a recording), "origin", "alignment", "transform_hit_tests",
// "filter_quality". Throws DecodeError "matrix must be a map" and the
// recording's errors.
std::optional<TransformDetails> parseTransformDetails(const Value& value);

// Control forms, reading "rotate", "scale", "offset", "flip" and "transform".
std::optional<RotationDetails> getRotationDetails(const Control& control, std::string_view name = "rotate");
std::optional<ScaleDetails> getScale(const Control& control, std::string_view name = "scale");
std::optional<OffsetDetails> getOffsetDetails(const Control& control, std::string_view name = "offset");
std::optional<FlipDetails> getFlipDetails(const Control& control, std::string_view name = "flip");
std::optional<TransformDetails> getTransformDetails(const Control& control, std::string_view name = "transform");

// Plays a matrix recording: the constructor ("identity", "translation_values",
// "diagonal3_values", "rotation_z", "skew_x", "skew_y"; identity when absent),
// then each operation ("translate", "scale", "rotate_x", "rotate_y",
// "rotate_z", "set_entry", "multiply") post-multiplied in order. Throws
// DecodeError "Unsupported Matrix4 constructor: <name>", "Unsupported Matrix4
// operation: <name>", "matrix must be a map", or for a set_entry outside the
// 4x4 entries.
ui::Matrix4 parseMatrixRecording(const Value& recording);

}  // namespace tundel
