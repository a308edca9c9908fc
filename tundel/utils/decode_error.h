// The failure of a decoder that is defined to fail rather than fall back (a
// gradient colour that names no colour, an offset list too short, an unknown
// matrix operation). The control being built shows it as an error box.
#pragma once

#include <stdexcept>

namespace tundel {

class DecodeError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace tundel
