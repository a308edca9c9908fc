/*
 * Shows the module's boot status as text in a plain Qt window, and runs a boot routine that awaits
 * prepareApp and records the outcome in that status. The window repaints whenever the status
 * notifier fires, so the text follows each setValue.
 */
#include "app/boot_placeholder.h"

#include "app/main.h"
#include "app/main_module.h"

#include <QPainter>

namespace app {
namespace {

QCoro::Task<> boot() {
  MainModule& module = mainModule();
  try {
    co_await prepareApp();
  } catch (const std::exception& e) {
    module._bootStatus.setValue({tundel::BootStage::preparing, std::string(e.what()), false});
    co_return;
  }
  module._bootStatus.setValue({tundel::BootStage::startingUp, std::nullopt, false});
}

}  // namespace

PlaceholderWindow::PlaceholderWindow() {
  setTitle("Ombex");
  resize(1280, 720);
  // The listener id is discarded, so this subscription lasts as long as the notifier.
  mainModule()._bootStatus.addListener([this] { update(); });
}

void PlaceholderWindow::paintEvent(QPaintEvent*) {
  const MainModule& module = mainModule();
  const tundel::BootStatus& status = module._bootStatus.value();
  QPainter painter(this);
  const QRect area(QPoint(0, 0), size());
  painter.fillRect(area, QColor(0xFF, 0xFB, 0xFE));
  painter.setPen(QColor(0x1D, 0x1B, 0x20));
  QString text;
  // A message means failure: stage preparing reads as a start error, any later stage as a run
  // error; without a message the page URL being started is shown.
  if (status.message)
    text = QString::fromUtf8(status.stage == tundel::BootStage::preparing ? "Error starting app\n\n"
                                                                          : "Error running app\n\n") +
           QString::fromStdString(*status.message);
  else
    text = "Starting " + QString::fromStdString(module.pageUrl.value_or("")) + " ...";
  // Text is centred and wrapped inside a 24-pixel margin on every side.
  painter.drawText(area.adjusted(24, 24, -24, -24), Qt::AlignCenter | Qt::TextWordWrap, text);
}

void mountBootPlaceholder(const std::vector<std::string>&) { boot(); }

}  // namespace app
