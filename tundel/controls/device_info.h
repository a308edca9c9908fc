// The answer to the page's "get_device_info": what this platform can tell
// about the machine, the system and the user, and the system locales.
#pragma once

#include "tundel/protocol/value.h"
#include "tundel/utils/locales.h"

#include <vector>

namespace tundel {

// On Linux: computer name, cores, memory (MB), user, kernel version numbers,
// the distribution's names, the machine id and the locales. Fields the
// platform has no honest value for are left out.
ValueMap deviceInfo();

// The system's preferred locales, most preferred first; tags that name no
// language ("C") are left out.
std::vector<Locale> systemLocales();

}  // namespace tundel
