/*
 * Builds the application's extension list: one shared instance each of charts, local
 * authentication and secure storage, in that order.
 */
#include "extensions/extension_list.h"

#include "extensions/tundel_charts/charts_extension.h"
#include "extensions/tundel_local_auth/local_auth_extension.h"
#include "extensions/tundel_secure_storage/secure_storage_extension.h"

namespace extensions {

tundel::TundelExtensionList applicationExtensions() {
  return {std::make_shared<ChartsExtension>(), std::make_shared<LocalAuthExtension>(),
          std::make_shared<SecureStorageExtension>()};
}

}  // namespace extensions
