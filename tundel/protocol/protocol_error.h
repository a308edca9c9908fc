// ProtocolError: a packet, message or body that cannot be read. The message
// that raised it is dropped; nothing of it is applied.
#pragma once

#include <stdexcept>
#include <string>

namespace tundel {

class ProtocolError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace tundel
