// ChannelError: how a backend channel reports that `connect` failed. The
// session prints the text and schedules a reconnect. Read next:
// backend_channel.h.
#pragma once

#include <stdexcept>
#include <string>

namespace tundel {

class ChannelError : public std::runtime_error {
 public:
  explicit ChannelError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace tundel
