/*
 * Reports each requested frame as drawn on the event loop's next turn.
 */
#include "tundel/backend/frame_signal.h"

#include <QTimer>

namespace tundel {

void NextTurnFrameSignal::scheduleFrame(std::function<void()> drawn) {
  QTimer::singleShot(0, [drawn = std::move(drawn)] { drawn(); });
}

}  // namespace tundel
