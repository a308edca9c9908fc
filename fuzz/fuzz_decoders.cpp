// Every property decoder over one fuzzed value, with a theme that names a
// few colour roles. A decoder may refuse a value (a decode error or an
// empty answer); it may not crash, hang or read out of bounds.
#include "fuzz/fuzz_target.h"
#include "tundel/models/control_error.h"
#include "tundel/protocol/iso8601.h"
#include "tundel/protocol/msgpack_decoder.h"
#include "tundel/protocol/protocol_error.h"
#include "tundel/utils/alignment.h"
#include "tundel/utils/animations.h"
#include "tundel/utils/borders.h"
#include "tundel/utils/box_decoration.h"
#include "tundel/utils/colors.h"
#include "tundel/utils/decode_error.h"
#include "tundel/utils/durations.h"
#include "tundel/utils/edge_insets.h"
#include "tundel/utils/gradients.h"
#include "tundel/utils/icons.h"
#include "tundel/utils/locales.h"
#include "tundel/utils/shadows.h"
#include "tundel/utils/transforms.h"
#include "tundel/utils/widget_state.h"

#include <functional>
#include <vector>

using namespace tundel;

namespace {

// Resolves only the primary and surface roles and answers nothing for every other role, so
// theme-aware decoders meet both found and missing colours.
class FixedTheme final : public ThemeColors {
 public:
  std::optional<ui::Color> role(ColorRole role) const override {
    if (role == ColorRole::primary) return ui::Color(0xff6750a4);
    if (role == ColorRole::surface) return ui::Color(0xfffef7ff);
    return std::nullopt;
  }
};

using Decoder = std::function<void(const Value&, const ThemeColors*)>;

// Built once on first use as a function-local static; each entry calls one parser and discards its
// result, since only whether it throws, crashes or hangs matters. Entries that take a theme pass
// it through, the rest ignore it.
const std::vector<Decoder>& decoders() {
  static const std::vector<Decoder> all = {
      [](const Value& v, const ThemeColors* t) { parseColor(v, t); },
      [](const Value& v, const ThemeColors*) { parseEdgeInsets(v); },
      [](const Value& v, const ThemeColors*) { parseEdgeInsetsDirectional(v); },
      [](const Value& v, const ThemeColors*) { parseAlignment(v); },
      [](const Value& v, const ThemeColors*) { parseOffset(v); },
      [](const Value& v, const ThemeColors*) { parseOffsetList(v); },
      [](const Value& v, const ThemeColors*) { parseSize(v); },
      [](const Value& v, const ThemeColors*) { parseBoxConstraints(v); },
      [](const Value& v, const ThemeColors*) { parseCurve(v); },
      [](const Value& v, const ThemeColors*) { parseAnimation(v); },
      [](const Value& v, const ThemeColors*) { parseAnimationStyle(v); },
      [](const Value& v, const ThemeColors*) { parseDuration(v); },
      [](const Value& v, const ThemeColors*) { parseRadius(v); },
      [](const Value& v, const ThemeColors*) { parseBorderRadius(v); },
      [](const Value& v, const ThemeColors* t) { parseBorderSide(v, t); },
      [](const Value& v, const ThemeColors* t) { parseBorder(v, t); },
      [](const Value& v, const ThemeColors* t) { parseOutlinedBorder(v, t); },
      [](const Value& v, const ThemeColors* t) { parseColorFilter(v, t); },
      [](const Value& v, const ThemeColors* t) { parseDecorationImage(v, t); },
      [](const Value& v, const ThemeColors* t) { parseBoxDecoration(v, t); },
      [](const Value& v, const ThemeColors* t) { parseGradient(v, t); },
      [](const Value& v, const ThemeColors* t) { parseBoxShadow(v, t); },
      [](const Value& v, const ThemeColors* t) { parseBoxShadows(v, t); },
      [](const Value& v, const ThemeColors*) { parseIconData(v); },
      [](const Value& v, const ThemeColors*) { parseLocale(v); },
      [](const Value& v, const ThemeColors*) { parseLocaleConfiguration(v); },
      [](const Value& v, const ThemeColors*) { parseRotationDetails(v); },
      [](const Value& v, const ThemeColors*) { parseScale(v); },
      [](const Value& v, const ThemeColors*) { parseOffsetDetails(v); },
      [](const Value& v, const ThemeColors*) { parseFlipDetails(v); },
      [](const Value& v, const ThemeColors*) { parseTransformDetails(v); },
      [](const Value& v, const ThemeColors*) { parseMatrixRecording(v); },
      [](const Value& v, const ThemeColors* t) { parseWidgetStateColor(v, t); },
      [](const Value& v, const ThemeColors*) { parseWidgetStateDouble(v); },
      [](const Value& v, const ThemeColors*) { parseWidgetStateBool(v); },
      [](const Value& v, const ThemeColors*) { parseWidgetStateEdgeInsets(v); },
      [](const Value& v, const ThemeColors*) { parseWidgetStateSize(v); },
      [](const Value& v, const ThemeColors* t) { parseWidgetStateOutlinedBorder(v, t); },
      [](const Value& v, const ThemeColors*) { parseWidgetStateMouseCursor(v); },
      [](const Value& v, const ThemeColors* t) { parseWidgetStateBorderSide(v, t); },
      [](const Value& v, const ThemeColors*) {
        // The ISO date parser takes a string, so values that are not strings skip it instead of
        // being refused.
        if (const std::string* text = v.asString()) parseIsoDateTime(*text);
      },
  };
  return all;
}

}  // namespace

// Decodes the bytes once as msgpack, then runs every decoder over that one value.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Value value;
  try {
    // Bytes that are not valid msgpack raise ProtocolError and end this input with no decoder run.
    value = TundelMsgpackDecoder::decode(reinterpret_cast<const char*>(data), size);
  } catch (const ProtocolError&) {
    return 0;
  }
  static const FixedTheme theme;
  // Each decoder sees the value twice, once with the fixed theme and once with a null theme, so
  // every theme-taking parser is also exercised without a theme.
  for (const ThemeColors* t : {static_cast<const ThemeColors*>(&theme), static_cast<const ThemeColors*>(nullptr)}) {
    for (const Decoder& decode : decoders()) {
      // Decode, control and protocol errors are accepted refusals and the loop goes on to the next
      // decoder; any other exception escapes the loop.
      try {
        decode(value, t);
      } catch (const DecodeError&) {
      } catch (const ControlError&) {
      } catch (const ProtocolError&) {
      }
    }
  }
  // libFuzzer expects 0 from each input; findings surface as crashes or aborts instead.
  return 0;
}
