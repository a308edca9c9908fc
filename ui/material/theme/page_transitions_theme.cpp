/*
 * Resolves which page transition a platform gets, stores per-platform overrides by copying the
 * theme, and maps lower-case names to transition kinds.
 */
#include "ui/material/theme/page_transitions_theme.h"

namespace ui::material {

PageTransitionKind PageTransitionsTheme::defaultFor(TargetPlatform platform) {
  switch (platform) {
    case TargetPlatform::android:
    case TargetPlatform::fuchsia: return PageTransitionKind::fadeUpwards;
    case TargetPlatform::iOS: return PageTransitionKind::cupertino;
    case TargetPlatform::linux:
    case TargetPlatform::macOS:
    case TargetPlatform::windows: return PageTransitionKind::zoom;
  }
  // Reached only for a TargetPlatform value outside the listed cases, for example one cast from an
  // out-of-range integer.
  return PageTransitionKind::zoom;
}

PageTransitionKind PageTransitionsTheme::transitionFor(TargetPlatform platform) const {
  // builders is indexed by the platform's integer value, so every TargetPlatform must be below
  // kPlatforms. An empty slot yields defaultFor; for example, iOS with nothing set gives
  // cupertino.
  return builders[std::size_t(platform)].value_or(defaultFor(platform));
}

PageTransitionsTheme PageTransitionsTheme::with(TargetPlatform platform, PageTransitionKind kind) const {
  PageTransitionsTheme out = *this;
  // Sets or replaces the slot on the copy only; the theme it was called on is unchanged.
  out.builders[std::size_t(platform)] = kind;
  return out;
}

std::optional<PageTransitionKind> pageTransitionFromName(std::string_view name) {
  struct Entry {
    std::string_view name;
    PageTransitionKind kind;
  };
  static constexpr Entry kEntries[] = {
      {"fadeupwards", PageTransitionKind::fadeUpwards},
      {"openupwards", PageTransitionKind::openUpwards},
      {"cupertino", PageTransitionKind::cupertino},
      {"zoom", PageTransitionKind::zoom},
      {"none", PageTransitionKind::none},
      {"predictive", PageTransitionKind::predictive},
      {"fadeforwards", PageTransitionKind::fadeForwards},
  };
  // Linear, case-sensitive match: "zoom" gives zoom, while "Zoom" gives nullopt.
  for (const Entry& e : kEntries)
    if (e.name == name) return e.kind;
  return std::nullopt;
}

}  // namespace ui::material
