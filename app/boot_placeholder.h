// A stand-in for the boot host until the toolkit's application host exists:
// it runs prepareApp as the boot host will, keeps the boot status, and shows
// the status in a plain window.
#pragma once

#include <QRasterWindow>

#include <string>
#include <vector>

namespace app {

class PlaceholderWindow final : public QRasterWindow {
 public:
  PlaceholderWindow();

 protected:
  void paintEvent(QPaintEvent* event) override;
};

// Starts the boot sequence: prepareApp, then the status it leads to.
void mountBootPlaceholder(const std::vector<std::string>& args);

}  // namespace app
