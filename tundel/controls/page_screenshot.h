// The page's screenshot methods: PNG images of the repaint boundary under a
// global key, taken after a delay.
#pragma once

#include "tundel/protocol/value.h"
#include "ui/foundation/key.h"

#include <QCoroTask>

#include <memory>
#include <vector>

namespace tundel {

// After `delay`: the boundary as PNG bytes at `pixelRatio` (0: the device
// pixel ratio), or null when there is no boundary (screenshots disabled,
// nothing rendered), the page is gone, or encoding yields nothing.
QCoro::Task<Value> takeScreenshot(ui::GlobalKey key, std::weak_ptr<bool> alive, Duration delay, double pixelRatio);
// One PNG per delay, each taken after its delay; stops early with the frames
// so far when the boundary is gone or a frame yields nothing.
QCoro::Task<Value> takeAnimation(ui::GlobalKey key, std::weak_ptr<bool> alive, std::vector<Duration> delays,
                                 double pixelRatio);

}  // namespace tundel
