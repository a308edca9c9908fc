// Every decoder meets values of every kind, including the awkward ones (NaN,
// infinities, extreme integers, bytes, controls, nested odd maps): none may
// crash or throw anything but its own DecodeError.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

#include "tests/tundel/models/model_test_support.h"
#include "tundel/utils/alignment.h"
#include "tundel/utils/animations.h"
#include "tundel/utils/borders.h"
#include "tundel/utils/box_decoration.h"
#include "tundel/utils/colors.h"
#include "tundel/utils/decode_error.h"
#include "tundel/utils/durations.h"
#include "tundel/utils/edge_insets.h"
#include "tundel/utils/event_payloads.h"
#include "tundel/utils/gradients.h"
#include "tundel/utils/icons.h"
#include "tundel/utils/layout_enums.h"
#include "tundel/utils/locales.h"
#include "tundel/utils/mouse_cursor.h"
#include "tundel/utils/numbers.h"
#include "tundel/utils/painting_enums.h"
#include "tundel/utils/shadows.h"
#include "tundel/utils/transforms.h"
#include "tundel/utils/widget_state.h"

namespace tundel {
namespace {

using test::wire;

// Builds the shared list of awkward inputs. It starts with scalars at numeric extremes, strings
// that look like special tokens or separators, raw bytes, a negative Duration, a default DateTime
// and TimeOfDay{25, 61}. It ends with a control built in the given session.
std::vector<Value> oddValues(test::RecordingSession& session) {
  const double nan = std::nan("");
  const double inf = std::numeric_limits<double>::infinity();
  std::vector<Value> values = {Value(),
                               Value(true),
                               Value(0),
                               Value(-1),
                               Value(std::numeric_limits<int64_t>::max()),
                               Value(std::numeric_limits<int64_t>::min()),
                               Value(nan),
                               Value(inf),
                               Value(-inf),
                               Value(1e308),
                               Value(""),
                               Value("nan"),
                               Value("-inf"),
                               Value("#"),
                               Value(","),
                               Value(",,,"),
                               Value("0x"),
                               Value("red,nan"),
                               Value("primary"),
                               Value(Bytes("\x00\x01")),
                               Value(Duration{-5}),
                               Value(DateTime{}),
                               Value(TimeOfDay{25, 61})};
  // Each JSON text is decoded with wire and appended. The maps copy the shapes that decoders read,
  // such as a gradient "_type", constraints or a matrix "ops" list, but fill them with wrong kinds
  // or extreme numbers. That way the decoders get past their top-level checks.
  for (const char* json : {
           "[]",
           "[null]",
           "[1]",
           "[\"nan\", \"inf\"]",
           "{}",
           "{\"_type\": null}",
           R"({"_type": "linear", "colors": [], "stops": [null, "x", 2]})",
           R"({"_type": "radial", "colors": ["red", "blue"], "radius": "nan", "focal": 3})",
           R"({"_type": "circle", "side": [1], "radius": {"top_left": "x"}})",
           R"({"x": "nan", "y": null, "width": -1, "height": "inf", "min_width": "nan", "max_width": -5})",
           R"({"left": [], "top": {}, "right": "inf", "bottom": "-inf"})",
           R"({"color": 5, "width": "nan", "stroke_align": [], "style": {}})",
           R"({"top": 5, "right": "x", "bottom": [], "left": null})",
           R"({"hovered": null, "default": {"hovered": {}}, "pressed": []})",
           R"({"days": "x", "hours": 1e300, "seconds": -9223372036854775807})",
           R"({"duration": {"days": 9223372036854775807}, "curve": 5})",
           R"({"src": "a.png", "scale": "nan", "opacity": "inf", "alignment": 3})",
           R"({"shape": "circle", "image": {"src": []}, "shadows": [[], {"offset": [1]}]})",
           R"({"matrix": {"ctor": {"name": 5}, "ops": []}})",
           R"({"matrix": {"ops": [{"name": "set_entry", "args": [9223372036854775807, 0, 1]}]}})",
           R"({"angle": "inf", "origin": [], "scale": "nan", "flip_x": "yes"})",
           R"({"supported_locales": [{"language_code": 5}, []], "current_locale": "en"})",
       })
    values.push_back(wire(json));
  // This adds a control-valued Value, a kind no other entry has. The control belongs to the
  // session the caller passed in.
  values.push_back(Value(session.build(R"({"_c": "Text", "_i": 77})")));
  return values;
}

// Every decoder is run against every value. A pair passes if the decoder returns or throws
// DecodeError. Any other std::exception is recorded with the decoder's index and the value's debug
// text.
TEST(OddValues, DecodersFallBackOrFailWithTheirOwnError) {
  test::RecordingSession session;
  // Each decoder is wrapped as a void(const Value&) lambda, so that decoders with different result
  // types fit in one list. Results are discarded, and decoders that take a second argument get
  // nullptr or a 1-by-1 rect at the origin.
  const std::vector<std::function<void(const Value&)>> decoders = {
      [](const Value& v) { parseInt(v); },
      [](const Value& v) { parseDouble(v); },
      [](const Value& v) { parseBool(v); },
      [](const Value& v) { parseDuration(v); },
      [](const Value& v) { parseColor(v); },
      [](const Value& v) { parseClip(v); },
      [](const Value& v) { parseBlendMode(v); },
      [](const Value& v) { parseMainAxisAlignment(v); },
      [](const Value& v) { parseEdgeInsets(v); },
      [](const Value& v) { parseAlignment(v); },
      [](const Value& v) { parseOffset(v); },
      [](const Value& v) { parseOffsetList(v); },
      [](const Value& v) { parseSize(v); },
      [](const Value& v) { parseBoxConstraints(v); },
      [](const Value& v) { parseBorderRadius(v); },
      [](const Value& v) { parseBorderSide(v, nullptr); },
      [](const Value& v) { parseBorder(v, nullptr); },
      [](const Value& v) { parseOutlinedBorder(v, nullptr); },
      [](const Value& v) { parseGradient(v, nullptr); },
      [](const Value& v) { parseRotationToMatrix4(v, ui::Rect::fromLTWH(0, 0, 1, 1)); },
      [](const Value& v) { parseBoxShadows(v, nullptr); },
      [](const Value& v) { parseBoxDecoration(v, nullptr); },
      [](const Value& v) { parseDecorationImage(v, nullptr); },
      [](const Value& v) { parseRotationDetails(v); },
      [](const Value& v) { parseScale(v); },
      [](const Value& v) { parseOffsetDetails(v); },
      [](const Value& v) { parseFlipDetails(v); },
      [](const Value& v) { parseTransformDetails(v); },
      [](const Value& v) { parseIconData(v); },
      [](const Value& v) {
        // The decoded property is also resolved for one state, so the per-state lookup runs on the
        // odd input too. An empty result skips the call.
        if (auto p = parseWidgetStateColor(v, nullptr)) p->resolve({ui::WidgetState::hovered});
      },
      [](const Value& v) {
        if (auto p = parseWidgetStateBorderSide(v, nullptr)) p->resolve({ui::WidgetState::pressed});
      },
      [](const Value& v) { parseCurve(v); },
      [](const Value& v) { parseAnimation(v); },
      [](const Value& v) { parseAnimationStyle(v); },
      [](const Value& v) { parseMouseCursor(v); },
      [](const Value& v) { parseLocale(v); },
      [](const Value& v) { parseLocaleConfiguration(v); },
  };
  // The values are built once and shared by all decoders. The session declared above keeps the
  // last entry's control in place for the whole loop.
  const std::vector<Value> values = oddValues(session);
  // An index is used rather than a range loop so that a failure can name the decoder, counted from
  // 0 in list order.
  for (size_t d = 0; d < decoders.size(); ++d) {
    for (const Value& value : values) {
      try {
        decoders[d](value);
      } catch (const DecodeError&) {
        // a defined failure
      } catch (const std::exception& e) {
        // ADD_FAILURE records the failure and keeps looping, so every offending pair is reported
        // in one run.
        ADD_FAILURE() << "decoder " << d << " threw " << e.what() << " for " << value.debugString();
      }
    }
  }
}

}  // namespace
}  // namespace tundel
