/*
 * Keeps a ListenableBuilder's state subscribed to the widget's current listenable, so each
 * notification calls setState and runs the builder again. The subscription is remade only when the
 * listenable pointer differs from the old widget's, and dispose drops it. With a null listenable
 * no subscription exists, and the builder runs only on ordinary rebuilds.
 */
#include "ui/widgets/builders/listenable_builder.h"

namespace ui {

namespace {

class ListenableBuilderState final : public State<ListenableBuilder> {
 public:
  void initState() override { subscribe(); }
  void didUpdateWidget(const ListenableBuilder& old) override {
    if (old.props.listenable != widget().props.listenable) subscribe();
  }
  void dispose() override { subscription_.reset(); }
  WidgetRef build(BuildContext& context) override { return widget().props.builder(context, widget().props.child); }

 private:
  void subscribe() {
    // Dropped first, so switching to a null listenable leaves no subscription at all.
    subscription_.reset();
    if (Listenable* l = widget().props.listenable) subscription_ = ListenerSubscription(*l, [this] { setState(); });
  }
  ListenerSubscription subscription_;
};

}  // namespace

std::unique_ptr<StateBase> ListenableBuilder::createState() const {
  return std::make_unique<ListenableBuilderState>();
}

}  // namespace ui
