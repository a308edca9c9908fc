// Which page transition each platform uses when a route is pushed or popped.
// The navigator's transitions read this; unknown platforms fall back to the
// platform defaults (fade-upwards on Android, the iOS slide on iOS, zoom on
// desktops).
#pragma once

#include "ui/foundation/widget_options.h"

#include <array>
#include <optional>
#include <string_view>

namespace ui::material {

enum class PageTransitionKind { fadeUpwards, openUpwards, cupertino, zoom, none, predictive, fadeForwards };

struct PageTransitionsTheme {
  static constexpr std::size_t kPlatforms = std::size_t(TargetPlatform::windows) + 1;
  std::array<std::optional<PageTransitionKind>, kPlatforms> builders = {};

  static PageTransitionKind defaultFor(TargetPlatform platform);
  // The transition of `platform`: the one set, else the platform's default.
  PageTransitionKind transitionFor(TargetPlatform platform) const;
  PageTransitionsTheme with(TargetPlatform platform, PageTransitionKind kind) const;

  friend bool operator==(const PageTransitionsTheme&, const PageTransitionsTheme&) = default;
};

// The transition of a name in lower case ("fadeupwards", "zoom", ...).
std::optional<PageTransitionKind> pageTransitionFromName(std::string_view lowerCaseName);

}  // namespace ui::material
