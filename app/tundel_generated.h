// Settings fixed when the application is built. Each is computed from its
// generated text once, at first use.
#pragma once

#include "tundel/extensions/tundel_extension.h"
#include "tundel/protocol/value.h"

#include <string_view>

namespace app::tundel_generated {

// Keep the main window hidden at start ("true"/"false", any case; else false).
bool hideWindowOnStart();
// The boot screen's options: Base64 of UTF-8 JSON text of an object. Throws
// std::runtime_error at use when the generated text is not such an object.
const tundel::ValueMap& bootScreenOptions();
// The application's extensions; the session appends the core extension.
tundel::TundelExtensionList& extensions();

// The decoding steps, for the build's texts and for tests.
bool parseHideWindowOnStart(std::string_view text);
tundel::ValueMap parseBootScreenOptions(std::string_view base64Text);

}  // namespace app::tundel_generated
