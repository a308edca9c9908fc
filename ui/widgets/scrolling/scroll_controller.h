// Drives and observes the scroll positions of the scrollables it is given
// to: jump and animate all of them, read the offset of the only one, and
// hear every move (listeners). A new scrollable starts at the initial offset.
// Owned by the caller; it must outlive the scrollables using it.
#pragma once

#include "ui/foundation/change_notifier.h"
#include "ui/widgets/scrolling/scroll_position.h"

#include <memory>
#include <vector>

namespace ui {

class ScrollController : public ChangeNotifier {
 public:
  struct Options {
    double initialScrollOffset = 0;
  };
  ScrollController() = default;
  explicit ScrollController(Options options) : options_(options) {}
  ~ScrollController() override;

  double initialScrollOffset() const { return options_.initialScrollOffset; }
  // Where a new scrollable starts once it knows its viewport's extent.
  virtual double initialScrollOffsetFor(double viewportDimension) const {
    (void)viewportDimension;
    return options_.initialScrollOffset;
  }
  bool hasClients() const { return !positions_.empty(); }
  const std::vector<std::shared_ptr<ScrollPosition>>& positions() const { return positions_; }
  // The single attached position; throws std::logic_error when there is
  // none or several (a caller error).
  ScrollPosition& position() const;
  // The offset of the single attached position (the initial offset when none).
  double offset() const;

  void jumpTo(double value);
  void animateTo(double value, Duration duration, CurveRef curve = Curves::easeInOut);

  // Scrollables attach their position while they use this controller.
  virtual void attach(std::shared_ptr<ScrollPosition> position);
  virtual void detach(ScrollPosition& position);

 private:
  Options options_;
  std::vector<std::shared_ptr<ScrollPosition>> positions_;
  std::vector<ListenerSubscription> subscriptions_;
};

}  // namespace ui
