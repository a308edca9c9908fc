// Pumps a widget under exactly the given constraints at the top-left of the
// test view, so that layout tables read "constraints in, size and offsets out".
#pragma once

#include "ui/hosts/test_host.h"
#include "ui/widgets/layout/align.h"
#include "ui/widgets/layout/overflow_box.h"
#include "ui/widgets/layout/sized_box.h"

namespace ui::test {

inline WidgetRef under(const BoxConstraints& c, WidgetRef child) {
  return make<Align>({
      .alignment = Alignment::topLeft(),
      .child = make<OverflowBox>({.minWidth = c.minWidth,
                                  .maxWidth = c.maxWidth,
                                  .minHeight = c.minHeight,
                                  .maxHeight = c.maxHeight,
                                  .alignment = Alignment::topLeft(),
                                  .child = std::move(child)}),
  });
}

// A leaf of a fixed size, found by key.
inline WidgetRef box(double w, double h, Key key = {}) {
  return make<SizedBox>({.width = w, .height = h, .key = std::move(key)});
}

}  // namespace ui::test
