// What the material buttons and the segmented button fill a style map's
// gaps with: the control's "color", "bgcolor" and "elevation", the theme's
// primary, surface and shadow colours, and the shape of the theme's
// generation. The icon button has defaults of its own.
#pragma once

#include "tundel/utils/button_style.h"

namespace ui {
class BuildContext;
}

namespace tundel {

class Control;
class SchemeColors;

ButtonStyleDefaults materialButtonDefaults(ui::BuildContext& context, const Control& control,
                                           const SchemeColors& colors);

// A stadium in the third material generation, else corners of 4.
ui::ShapeBorder defaultButtonShape(ui::BuildContext& context);

}  // namespace tundel
