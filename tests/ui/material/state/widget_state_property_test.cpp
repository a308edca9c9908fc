/*
 * Tests how WidgetStateProperty picks a value for a set of widget states, how resolveFirst falls
 * through several properties, and when WidgetStatesController notifies its listeners. A byState
 * property walks its own list in order and returns the value of the first entry whose state is
 * active, else its default if one was given.
 */
#include "ui/foundation/widget_state_property.h"
#include "ui/material/state/widget_states_controller.h"

#include <gtest/gtest.h>

namespace ui::material {
namespace {

using S = WidgetState;

TEST(WidgetStateProperty, ResolvesByFirstListedActiveState) {
  // Entries are checked in list order, so disabled outranks pressed, which outranks hovered; 0 is
  // returned when none of them is active.
  const auto colour = WidgetStateProperty<int>::byState({{S::disabled, 1}, {S::pressed, 2}, {S::hovered, 3}}, 0);
  struct Case {
    WidgetStates states;
    int want;
  };
  const Case cases[] = {
      {{}, 0},
      {{S::hovered}, 3},
      {{S::hovered, S::pressed}, 2},
      {{S::pressed, S::disabled}, 1},  // order of the list, not of the set
      {{S::focused}, 0},
      {{S::selected, S::hovered}, 3},
  };
  for (const Case& c : cases) EXPECT_EQ(colour.resolve(c.states), c.want);
  const auto noDefault = WidgetStateProperty<int>::byState({{S::error, 9}});
  // Without a default, a set with no listed state resolves to std::nullopt.
  EXPECT_EQ(noDefault.resolve({}), std::nullopt);
  EXPECT_EQ(WidgetStateProperty<int>::all(4).resolve({S::disabled}), 4);
  EXPECT_EQ(WidgetStateProperty<int>().resolve({S::disabled}), std::nullopt);
}

TEST(WidgetStateProperty, FirstSetSourceWinsAndConstantsCompareByValue) {
  const WidgetStateProperty<int> widget = WidgetStateProperty<int>::byState({{S::pressed, 1}});
  const WidgetStateProperty<int> theme = WidgetStateProperty<int>::all(2);
  const WidgetStateProperty<int> none;
  EXPECT_EQ(resolveFirst<int>({S::pressed}, widget, theme), 1);
  EXPECT_EQ(resolveFirst<int>({}, widget, theme), 2);
  // none resolves to nothing and widget has no entry for the empty set, so every source is empty
  // and the result is nullopt.
  EXPECT_EQ(resolveFirst<int>({}, none, widget), std::nullopt);
  EXPECT_EQ(WidgetStateProperty<int>::all(2), theme);
  EXPECT_NE(WidgetStateProperty<int>::all(3), theme);
  EXPECT_EQ(widget, widget);
  // Two byState properties built from the same list compare unequal, while all() constants with
  // the same value compare equal.
  EXPECT_NE(widget, WidgetStateProperty<int>::byState({{S::pressed, 1}}));
}

TEST(WidgetStatesController, NotifiesOnlyWhenTheSetChanges) {
  WidgetStatesController controller;
  int notified = 0;
  controller.addListener([&] { ++notified; });
  controller.update(S::hovered, true);
  // Setting hovered again and clearing pressed that was never set both leave the set as it was, so
  // the listener runs only for the first change.
  controller.update(S::hovered, true);
  controller.update(S::pressed, false);
  EXPECT_EQ(notified, 1);
  EXPECT_TRUE(controller.states().contains(S::hovered));
  controller.update(S::hovered, false);
  EXPECT_EQ(notified, 2);
  EXPECT_TRUE(controller.states().isEmpty());
}

}  // namespace
}  // namespace ui::material
