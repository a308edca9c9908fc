// The element of a StatefulWidget: creates its State once, drives its
// lifecycle (state.h) and rebuilds it. A throwing initState shows an
// ErrorWidget and the half-initialised state is never built.
#pragma once

#include "ui/framework/component_element.h"
#include "ui/framework/element.h"
#include "ui/framework/state.h"

#include <optional>
#include <string>

namespace ui {

class StatefulElement final : public ComponentElement {
 public:
  StatefulElement();
  ~StatefulElement() override;
  void mount(Element* parent, Slot slot) override;
  void update(WidgetRef newWidget) override;
  void didChangeDependencies() override;
  void deactivate() override;
  void activate() override;
  void unmount() override;
  StateBase* stateOrNull() const override { return state_.get(); }
  StateBase& state() const { return *state_; }

 protected:
  WidgetRef build() override;
  void performRebuild() override;

 private:
  std::unique_ptr<StateBase> state_;
  // Set when initState (or the first didChangeDependencies) threw.
  std::optional<std::string> initError_;
  bool didChangeDependencies_ = false;
};

}  // namespace ui
