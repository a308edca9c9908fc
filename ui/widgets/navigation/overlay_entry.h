// One layer of an Overlay: a builder for its content, whether it hides
// what is below it (opaque) and whether it keeps its state while hidden
// (maintainState). Shared: the overlay and whoever inserted it hold it.
#pragma once

#include "ui/framework/widget.h"

#include <functional>
#include <memory>

namespace ui {

class OverlayState;

class OverlayEntry final : public std::enable_shared_from_this<OverlayEntry> {
 public:
  struct Options {
    std::function<WidgetRef(BuildContext&)> builder = {};
    bool opaque = false;
    bool maintainState = false;
  };
  explicit OverlayEntry(Options options) : options_(std::move(options)) {}
  static std::shared_ptr<OverlayEntry> create(Options options) {
    return std::make_shared<OverlayEntry>(std::move(options));
  }

  bool opaque() const { return options_.opaque; }
  bool maintainState() const { return options_.maintainState; }
  void setOpaque(bool opaque);
  void setMaintainState(bool maintainState);
  // Builds the content again in the next frame.
  void markNeedsBuild();
  // Takes it out of its overlay (nothing when it is in none).
  void remove();
  OverlayState* overlay() const { return overlay_; }
  WidgetRef build(BuildContext& context) const { return options_.builder ? options_.builder(context) : nullptr; }

 private:
  friend class OverlayState;
  friend class OverlayEntryHostState;
  Options options_;
  OverlayState* overlay_ = nullptr;
  // Set by the widget showing it.
  std::function<void()> rebuild_;
};

using OverlayEntryRef = std::shared_ptr<OverlayEntry>;

}  // namespace ui
