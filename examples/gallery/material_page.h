// The material and iOS-style page of the gallery: every component in light
// and dark themes from two seed colours.
#pragma once

#include "ui/framework/widget.h"

ui::WidgetRef materialGalleryPage();
