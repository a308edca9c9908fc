// Turns a session error (a registration refusal, a crash traceback) into
// the text the boot screen shows, through the application's template.
#pragma once

#include <optional>
#include <string>

namespace tundel {

// The template used when the application gives none.
inline constexpr const char* kDefaultAppErrorMessage = "The application encountered an error: {message}\n\n{details}";

// "{message}" becomes the first line of `text`, "{details}" the remaining
// lines (only when there are at least two lines). Without details the
// placeholder goes together with the line breaks right before it. Trailing
// white space is removed; an empty text gives the empty string.
std::string formatAppErrorMessage(const std::string& text, const std::optional<std::string>& appErrorMessage);

}  // namespace tundel
