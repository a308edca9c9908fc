// The main window as the entry sees it: initialise, wait until it can be
// shown, show and focus. The page's window settings use the same window.
#pragma once

#include <QCoroTask>

#include <functional>

class QWindow;

namespace app {

class WindowManager {
 public:
  virtual ~WindowManager() = default;
  virtual QCoro::Task<> ensureInitialized() = 0;
  // Runs `onReady` once the window exists and can be shown.
  virtual QCoro::Task<> waitUntilReadyToShow(std::function<QCoro::Task<>()> onReady) = 0;
  virtual QCoro::Task<> show() = 0;
  virtual QCoro::Task<> focus() = 0;
};

// Drives one QWindow, created hidden by the host.
class QWindowManager final : public WindowManager {
 public:
  explicit QWindowManager(QWindow* window) : window_(window) {}
  QCoro::Task<> ensureInitialized() override;
  QCoro::Task<> waitUntilReadyToShow(std::function<QCoro::Task<>()> onReady) override;
  QCoro::Task<> show() override;
  QCoro::Task<> focus() override;

 private:
  QWindow* window_;
};

}  // namespace app
