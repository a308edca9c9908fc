/*
 * Checks parseFloatingActionButtonLocation, which reads either a location name or an offset given
 * as an x/y map or a two-number list. Names match regardless of case, and mini_start_top also
 * finds miniStartTop. Anything else falls back to a default placement.
 */
#include <gtest/gtest.h>

#include "tests/tundel/models/model_test_support.h"
#include "tundel/utils/floating_action_button_location.h"

namespace tundel {
namespace {

using test::wire;
using Location = ui::material::FloatingActionButtonLocation;

TEST(FloatingActionButtonLocationDecoder, NamesOffsetsAndEverythingElse) {
  const struct {
    const char* json;
    FloatingActionButtonPlacement expected;
  } cases[] = {
      {R"("centerDocked")", {.location = Location::centerDocked}},
      {R"("ENDCONTAINED")", {.location = Location::endContained}},
      {R"("mini_start_top")", {.location = Location::miniStartTop}},
      {R"("miniCenterFloat")", {.location = Location::miniCenterFloat}},
      {R"("endTop")", {.location = Location::endTop}},
      {R"("startDocked")", {.location = Location::startDocked}},
      {R"({"x": 10, "y": 20.5})", {.offset = ui::Offset(10, 20.5)}},
      {"[30, 40]", {.offset = ui::Offset(30, 40)}},
      {R"({"y": 7})", {.offset = ui::Offset(0, 7)}},
      // Neither a known name nor an offset: the default.
      {R"("nowhere")", {}},
      {"[5]", {}},
      {"null", {}},
      {"12", {}},
      {"true", {}},
  };
  for (const auto& c : cases) {
    // A map that lacks x gives 0 for it. A one-number list is not an offset and falls back to the
    // default.
    const FloatingActionButtonPlacement got = parseFloatingActionButtonLocation(wire(c.json));
    EXPECT_EQ(got, c.expected) << c.json;
  }
  // The default placement's location is endFloat.
  EXPECT_EQ(parseFloatingActionButtonLocation(wire("null")).location, Location::endFloat);
}

}  // namespace
}  // namespace tundel
