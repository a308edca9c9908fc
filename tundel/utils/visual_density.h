// Visual density by name, as themes, buttons and tiles give it.
// Read next: ui/material/theme/visual_density.h.
#pragma once

#include "ui/foundation/widget_options.h"
#include "ui/material/theme/visual_density.h"

#include <optional>
#include <string_view>

namespace tundel {

class Control;
class Value;

// "adaptivePlatformDensity" (the density of `platform`), "comfortable",
// "compact", "standard", any letter case; anything else gives the default.
std::optional<ui::material::VisualDensity> parseVisualDensity(
    const Value& value, std::optional<ui::material::VisualDensity> defaultValue = std::nullopt,
    ui::TargetPlatform platform = ui::TargetPlatform::windows);
std::optional<ui::material::VisualDensity> getVisualDensity(
    const Control& control, std::string_view name = "visual_density",
    std::optional<ui::material::VisualDensity> defaultValue = std::nullopt,
    ui::TargetPlatform platform = ui::TargetPlatform::windows);

}  // namespace tundel
