/*
 * Decodes transform properties into detail structs for rotation, scale, offset, flip and general
 * matrix transforms. A matrix arrives as a recording: a "ctor" call builds the starting matrix,
 * and an "ops" list of calls is applied to it in order. Each call is a map with a "name" and an
 * "args" list; construct and apply each interpret one call and throw DecodeError on unknown names.
 * commonDetails reads the origin, hit-test and filter-quality keys shared by the detail maps, and
 * each getX decodes a control's raw property.
 */
#include "tundel/utils/transforms.h"

#include "tundel/utils/alignment.h"
#include "tundel/utils/decode_error.h"
#include "tundel/utils/numbers.h"
#include "tundel/utils/painting_enums.h"

namespace tundel {

namespace {

// Fields every detail map shares.
struct CommonDetails {
  std::optional<ui::Offset> origin;
  // transform_hit_tests defaults to true when the key is absent.
  bool transformHitTests;
  std::optional<ui::FilterQuality> filterQuality;
};

CommonDetails commonDetails(const Value& map) {
  return {parseOffset(map["origin"]), parseBool(map["transform_hit_tests"], true),
          parseFilterQuality(map["filter_quality"])};
}

// The call's arguments read as numbers; missing ones take `fallback`.
struct Args {
  // list is null when "args" is absent or not a list; count() then reports 0, so every argument
  // takes its fallback.
  const ValueList* list;
  size_t count() const { return list ? list->size() : 0; }
  // With args [5], number(1, 1) gives 1, because index 1 is past the end.
  double number(size_t i, double fallback) const { return i < count() ? parseLength((*list)[i], fallback) : fallback; }
  const Value& raw(size_t i) const { return i < count() ? (*list)[i] : nullValue(); }
};

Args argsOf(const Value& call) { return {call["args"].asList()}; }

std::string callName(const Value& call) { return valueText(call["name"]); }

ui::Matrix4 construct(const Value& call) {
  // A missing ctor means identity, so a recording that has only ops starts from the identity
  // matrix.
  if (call.isNull()) return ui::Matrix4::identity();
  const std::string name = callName(call);
  const Args a = argsOf(call);
  if (name == "identity") return ui::Matrix4::identity();
  if (name == "translation_values") return ui::Matrix4::translation(a.number(0, 0), a.number(1, 0), a.number(2, 0));
  // Each factor defaults to 1 so a missing argument leaves that axis alone: args [2] scale x by 2
  // and keep y and z.
  if (name == "diagonal3_values") return ui::Matrix4::scaling(a.number(0, 1), a.number(1, 1), a.number(2, 1));
  if (name == "rotation_z") return ui::Matrix4::rotationZ(a.number(0, 0));
  if (name == "skew_x") return ui::Matrix4::skew(a.number(0, 0), 0);
  if (name == "skew_y") return ui::Matrix4::skew(0, a.number(0, 0));
  throw DecodeError("Unsupported Matrix4 constructor: " + name);
}

void apply(ui::Matrix4& m, const Value& call) {
  const std::string name = callName(call);
  const Args a = argsOf(call);
  if (name == "translate") {
    m.translate(a.number(0, 0), a.number(1, 0), a.number(2, 0));
  } else if (name == "scale") {
    const double x = a.number(0, 1);
    // One argument scales all three axes equally, so [3] gives 3, 3, 3. Two arguments [2, 4] give
    // 2, 4 and 1 for z.
    if (a.count() == 1)
      m.scale(x, x, x);
    else
      m.scale(x, a.number(1, 1), a.number(2, 1));
  } else if (name == "rotate_x") {
    // m is replaced by m times a fresh rotation, so the rotation is multiplied on the right of the
    // earlier ops.
    m = m * ui::Matrix4::rotationX(a.number(0, 0));
  } else if (name == "rotate_y") {
    m = m * ui::Matrix4::rotationY(a.number(0, 0));
  } else if (name == "rotate_z") {
    m.rotateZ(a.number(0, 0));
  } else if (name == "set_entry") {
    // Row and column default to 0 when missing, and the written value is argument 2, default 0.
    const int64_t row = parseInt(a.raw(0), 0);
    const int64_t col = parseInt(a.raw(1), 0);
    // Entries outside the 4x4 would be written past the matrix.
    if (row < 0 || row > 3 || col < 0 || col > 3)
      throw DecodeError("Matrix4 set_entry out of range: " + std::to_string(row) + ", " + std::to_string(col));
    m.setEntry(int(row), int(col), a.number(2, 0));
  } else if (name == "multiply") {
    // The argument is itself a recording, decoded recursively and multiplied on the right; a
    // non-map argument throws through parseMatrixRecording.
    m = m * parseMatrixRecording(a.raw(0));
  } else {
    throw DecodeError("Unsupported Matrix4 operation: " + name);
  }
}

}  // namespace

ui::Matrix4 parseMatrixRecording(const Value& recording) {
  // A non-map recording throws rather than giving identity; only a null "ctor" inside a map falls
  // back to identity.
  if (!recording.isMap()) throw DecodeError("matrix must be a map");
  ui::Matrix4 m = construct(recording["ctor"]);
  // Non-map entries in "ops" are skipped, and a missing list leaves the constructed matrix as it
  // is.
  if (const ValueList* ops = recording["ops"].asList())
    for (const Value& op : *ops)
      if (op.isMap()) apply(m, op);
  return m;
}

std::optional<RotationDetails> parseRotationDetails(const Value& value) {
  // A bare number is the angle, and every other field keeps its struct default.
  if (value.isNumber()) return RotationDetails{.angle = parseLength(value, 0)};
  if (!value.isMap()) return std::nullopt;
  const CommonDetails common = commonDetails(value);
  return RotationDetails{.angle = parseLength(value["angle"], 0),
                         .alignment = *parseAlignment(value["alignment"], ui::Alignment::center()),
                         .origin = common.origin,
                         .transformHitTests = common.transformHitTests,
                         .filterQuality = common.filterQuality};
}

std::optional<ScaleDetails> parseScale(const Value& value) {
  // A bare number sets only the uniform scale, falling back to 1. The map form reads scale,
  // scale_x and scale_y without a fallback.
  if (value.isNumber()) return ScaleDetails{.scale = parseLength(value, 1)};
  if (!value.isMap()) return std::nullopt;
  const CommonDetails common = commonDetails(value);
  return ScaleDetails{.scale = parseLength(value["scale"]),
                      .scaleX = parseLength(value["scale_x"]),
                      .scaleY = parseLength(value["scale_y"]),
                      .alignment = *parseAlignment(value["alignment"], ui::Alignment::center()),
                      .origin = common.origin,
                      .transformHitTests = common.transformHitTests,
                      .filterQuality = common.filterQuality};
}

std::optional<OffsetDetails> parseOffsetDetails(const Value& value) {
  if (value.isList()) {
    // A list is read as an x, y pair, with no common details.
    const ui::Offset o = *parseOffset(value);
    return OffsetDetails{.x = o.dx, .y = o.dy};
  }
  if (!value.isMap()) return std::nullopt;
  const CommonDetails common = commonDetails(value);
  return OffsetDetails{.x = parseLength(value["x"], 0),
                       .y = parseLength(value["y"], 0),
                       .transformHitTests = common.transformHitTests,
                       .filterQuality = common.filterQuality};
}

// Flip needs a map; a bare number or a list gives nothing.
std::optional<FlipDetails> parseFlipDetails(const Value& value) {
  if (!value.isMap()) return std::nullopt;
  const CommonDetails common = commonDetails(value);
  return FlipDetails{.flipX = parseBool(value["flip_x"], false),
                     .flipY = parseBool(value["flip_y"], false),
                     .origin = common.origin,
                     .transformHitTests = common.transformHitTests,
                     .filterQuality = common.filterQuality};
}

std::optional<TransformDetails> parseTransformDetails(const Value& value) {
  if (!value.isMap()) return std::nullopt;
  const CommonDetails common = commonDetails(value);
  // Alignment stays empty when absent here, unlike rotation and scale, which default to center. A
  // bad matrix makes the whole call throw.
  return TransformDetails{.matrix = parseMatrixRecording(value["matrix"]),
                          .origin = common.origin,
                          .alignment = parseAlignment(value["alignment"]),
                          .transformHitTests = common.transformHitTests,
                          .filterQuality = common.filterQuality};
}

std::optional<RotationDetails> getRotationDetails(const Control& control, std::string_view name) {
  return parseRotationDetails(rawProperty(control, name));
}
std::optional<ScaleDetails> getScale(const Control& control, std::string_view name) {
  return parseScale(rawProperty(control, name));
}
std::optional<OffsetDetails> getOffsetDetails(const Control& control, std::string_view name) {
  return parseOffsetDetails(rawProperty(control, name));
}
std::optional<FlipDetails> getFlipDetails(const Control& control, std::string_view name) {
  return parseFlipDetails(rawProperty(control, name));
}
std::optional<TransformDetails> getTransformDetails(const Control& control, std::string_view name) {
  return parseTransformDetails(rawProperty(control, name));
}

}  // namespace tundel
