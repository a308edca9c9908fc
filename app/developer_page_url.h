// The page URL of developer mode: the forms the client can connect to, and
// a readable explanation for any other.
#pragma once

#include <optional>
#include <string>

namespace app {

// How long developer mode keeps reconnecting to a backend that does not
// answer before it says so.
inline constexpr int64_t kDeveloperReconnectTimeoutMs = 30000;

// Nothing for "tcp://host:port", "http(s)://host:port/...", "mock" and a
// Unix-domain socket path; otherwise the message to show.
std::optional<std::string> pageUrlProblem(const std::string& url);

// The message for a backend that could not be reached within the time-out.
std::string unreachableBackendMessage(const std::string& url, const std::string& error);

}  // namespace app
