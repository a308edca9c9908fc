/*
 * Checks the developer-mode page URL and words the two developer-facing error messages.
 */
#include "app/developer_page_url.h"

#include <cctype>

namespace app {
namespace {

constexpr const char* kForms =
    "Use tcp://host:port, http://host:port/page (a web socket), a Unix-domain socket path, or mock.";

// The scheme of "scheme://...", or empty when the text has none.
std::string schemeOf(const std::string& url) {
  const size_t colon = url.find("://");
  // No "://", or nothing before it, means no scheme, so "mock" and "/tmp/sock" both give empty.
  if (colon == std::string::npos || colon == 0) return {};
  for (size_t i = 0; i < colon; ++i) {
    const unsigned char c = url[i];
    if (!std::isalnum(c) && c != '+' && c != '-' && c != '.') return {};
  }
  return url.substr(0, colon);
}

}  // namespace

std::optional<std::string> pageUrlProblem(const std::string& url) {
  if (url.empty()) return std::string("The page URL is empty. ") + kForms;
  const std::string scheme = schemeOf(url);
  // Scheme-less text such as a socket path or mock passes; only a well-formed unknown scheme like
  // "ws" is rejected.
  if (scheme.empty() || scheme == "tcp" || scheme == "http" || scheme == "https") return std::nullopt;
  return "Unknown page URL scheme \"" + scheme + "\" in " + url + ". " + kForms;
}

std::string unreachableBackendMessage(const std::string& url, const std::string& error) {
  return "Cannot reach the backend at " + url + " (gave up after " +
         std::to_string(kDeveloperReconnectTimeoutMs / 1000) + " s): " + error;
}

}  // namespace app
