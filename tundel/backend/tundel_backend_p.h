// The session's asynchronous steps. Each holds the session only weakly
// across its suspensions, so disposing or destroying the session while one
// waits is safe. Internal to tundel/backend.
#pragma once

#include "tundel/backend/tundel_backend.h"
#include "tundel/protocol/message_bodies.h"

namespace tundel {

struct SessionCoroutines {
  static QCoro::Task<> connect(std::weak_ptr<TundelBackend> weak);
  static QCoro::Task<> invoke(std::weak_ptr<TundelBackend> weak, InvokeMethodRequestBody request);
  static QCoro::Task<> updatePageSize(std::weak_ptr<TundelBackend> weak, ui::Size size, ControlRef control);
};

}  // namespace tundel
