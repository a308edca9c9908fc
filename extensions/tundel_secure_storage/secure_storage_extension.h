// The secure_storage extension as registered with the session; its controls and
// services are added to it as they are built.
#pragma once

#include "tundel/extensions/tundel_extension.h"

namespace extensions {

class SecureStorageExtension final : public tundel::TundelExtension {
 public:
  std::string name() const override { return "secure_storage"; }
};

}  // namespace extensions
