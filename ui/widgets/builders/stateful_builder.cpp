/*
 * Gives each StatefulBuilder a state whose build passes the callback a setState that runs the
 * given function and then rebuilds this state's subtree.
 */
#include "ui/widgets/builders/stateful_builder.h"

namespace ui {

namespace {

class StatefulBuilderState final : public State<StatefulBuilder> {
 public:
  WidgetRef build(BuildContext& context) override {
    // The setState lambda captures this state, so each call marks only this StatefulBuilder for
    // rebuild.
    return widget().props.builder(context, [this](const std::function<void()>& fn) { setState(fn); });
  }
};

}  // namespace

std::unique_ptr<StateBase> StatefulBuilder::createState() const { return std::make_unique<StatefulBuilderState>(); }

}  // namespace ui
