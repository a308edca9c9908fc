/*
 * Fills the operation table from the hesk_bridge functions linked into the executable, so all five
 * entries are set.
 */
#include "app/native_runtime/hesk_operations.h"

#include "hesk_bridge/hesk_bridge.h"

namespace app {

HeskOperations linkedHeskOperations() {
  return {
      .initMessaging = hesk_init_messaging,
      .enqueue = hesk_enqueue,
      .signalNewSession = hesk_signal_new_session,
      .isPythonInitialized = hesk_is_python_initialized,
      .hardExit = hesk_hard_exit,
  };
}

}  // namespace app
