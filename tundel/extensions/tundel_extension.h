// TundelExtension: what an extension contributes to the client — widgets for
// control types, services for service types, glyphs for icon codes. The
// session holds the application's extensions followed by the core extension;
// each lookup walks that list in order and takes the first answer, so an
// application extension can take over a built-in type. Read next:
// tundel_core_extension.h, tundel/widgets/control_widget.h.
#pragma once

#include "ui/foundation/key.h"
#include "ui/painting/icon_data.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ui {
class Widget;
}

namespace tundel {

class Control;
class TundelService;

class TundelExtension {
 public:
  virtual ~TundelExtension() = default;
  // A short name for diagnostics.
  virtual std::string name() const = 0;
  // Called once per extension, in list order, before the application starts.
  virtual void onStartup() {}
  // The widget for `control`, carrying `key`; null when the type is not
  // this extension's.
  virtual std::shared_ptr<const ui::Widget> createWidget(const ui::Key& key, const std::shared_ptr<Control>& control) {
    (void)key;
    (void)control;
    return nullptr;
  }
  // A service bound to `control`; null when the type is not this extension's.
  virtual std::shared_ptr<TundelService> createService(const std::shared_ptr<Control>& control) {
    (void)control;
    return nullptr;
  }
  // The glyph of an icon code; nothing when the code is not this extension's.
  virtual std::optional<ui::IconData> createIconData(int64_t code) {
    (void)code;
    return std::nullopt;
  }
};

using TundelExtensionList = std::vector<std::shared_ptr<TundelExtension>>;

// The lookups over a list, first answer wins. The list must not change
// while one runs (an extension answering may not add or remove extensions).
std::shared_ptr<const ui::Widget> createWidget(const TundelExtensionList& extensions, const ui::Key& key,
                                               const std::shared_ptr<Control>& control);
std::shared_ptr<TundelService> createService(const TundelExtensionList& extensions,
                                             const std::shared_ptr<Control>& control);
std::optional<ui::IconData> createIconData(const TundelExtensionList& extensions, int64_t code);

}  // namespace tundel
