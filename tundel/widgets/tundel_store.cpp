/*
 * Offers two builders, each following one session value through SessionSelector. The state finds
 * the nearest backend once, in initState, and stores the selected value. It selects again on every
 * backend notification and calls setState only when the new value differs. withPagePlatform
 * selects the platform string, and withPageSize selects the breakpoints together with the page
 * size.
 */
#include "tundel/widgets/tundel_store.h"

#include "tundel/backend/tundel_backend.h"
#include "ui/framework/state.h"
#include "ui/widgets/layout/sized_box.h"

#include <optional>

namespace tundel {
namespace {

// Selects T from the nearest session on each of its notifications and
// rebuilds only when the selection differs from the last one.
template <class T>
class SessionSelector final : public ui::StatefulWidget {
 public:
  struct Props {
    // Runs once in initState and again on each notification; its result must support ==.
    std::function<T(const TundelBackend&)> select;
    std::function<ui::WidgetRef(ui::BuildContext&, const T&)> builder;
  };
  // The selector always gets an empty key.
  explicit SessionSelector(Props p) : ui::StatefulWidget({}), props(std::move(p)) {}
  std::unique_ptr<ui::StateBase> createState() const override;
  const Props props;
};

template <class T>
class SessionSelectorState final : public ui::State<SessionSelector<T>> {
 public:
  void initState() override {
    // The backend is looked up only here; with none, no listener is added and the widget stays an
    // empty box.
    backend_ = TundelBackend::of(this->context());
    if (!backend_) return;
    selected_ = this->widget().props.select(*backend_);
    // The listener captures this, and dispose removes it.
    listener_ = backend_->addListener([this] {
      T next = this->widget().props.select(*backend_);
      // selected_ is set before the listener is added, so this test compares with the last
      // selection, and an equal value skips the rebuild.
      if (selected_ && *selected_ == next) return;
      this->setState([&] { selected_ = std::move(next); });
    });
  }
  void dispose() override {
    if (backend_) backend_->removeListener(listener_);
  }
  ui::WidgetRef build(ui::BuildContext& context) override {
    // selected_ is empty only when initState found no backend.
    if (!selected_) return ui::SizedBox::shrink();
    return this->widget().props.builder(context, *selected_);
  }

 private:
  TundelBackend* backend_ = nullptr;
  ui::ListenerId listener_ = 0;
  std::optional<T> selected_;
};

template <class T>
std::unique_ptr<ui::StateBase> SessionSelector<T>::createState() const {
  return std::make_unique<SessionSelectorState<T>>();
}

}  // namespace

ui::WidgetRef withPagePlatform(std::function<ui::WidgetRef(ui::BuildContext&, const std::string&)> builder) {
  return std::make_shared<const SessionSelector<std::string>>(SessionSelector<std::string>::Props{
      .select = [](const TundelBackend& session) { return session.platform(); },
      .builder = std::move(builder),
  });
}

ui::WidgetRef withPageSize(std::function<ui::WidgetRef(ui::BuildContext&, const PageSizeViewModel&)> builder) {
  return std::make_shared<const SessionSelector<PageSizeViewModel>>(SessionSelector<PageSizeViewModel>::Props{
      .select =
          [](const TundelBackend& session) {
            // The model pairs the breakpoints with the current page size, and its == compares
            // both, so a change in either rebuilds.
            return PageSizeViewModel{TundelBackend::sizeBreakpoints(), session.pageSize()};
          },
      .builder = std::move(builder),
  });
}

}  // namespace tundel
