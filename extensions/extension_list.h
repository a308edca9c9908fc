// The application's extensions in registration order.
#pragma once

#include "tundel/extensions/tundel_extension.h"

namespace extensions {

// Charts, local authentication, secure storage, in that order.
tundel::TundelExtensionList applicationExtensions();

}  // namespace extensions
