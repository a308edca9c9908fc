/*
 * Drives a State object through its lifecycle from the element side. Mount creates the state,
 * links it to this element and its widget, then runs initState and didChangeDependencies. Update
 * swaps in the new widget and calls didUpdateWidget, and each rebuild first replays a pending
 * dependency change. Exceptions from state callbacks are caught and logged so the surrounding
 * reconciliation goes on. A failure during initialisation is kept in initError_, and from then on
 * build returns an ErrorWidget.
 */
#include "ui/framework/stateful_element.h"

#include "ui/foundation/debug_print.h"
#include "ui/foundation/exception_message.h"
#include "ui/framework/component_element.h"
#include "ui/framework/error_widget.h"

namespace ui {

StatefulElement::StatefulElement() = default;

StatefulElement::~StatefulElement() = default;

void StatefulElement::mount(Element* parent, Slot slot) {
  Element::mount(parent, slot);
  state_ = static_cast<const StatefulWidget&>(widget()).createState();
  state_->element_ = this;
  // The state shares the element's widget pointer, so widget() on the state returns the same
  // object the element shows.
  state_->widget_ = std::static_pointer_cast<const StatefulWidget>(widgetRef());
  try {
    state_->initState();
    state_->didChangeDependencies();
  } catch (...) {
    // The state is half made: it never builds, updates or hears of
    // dependencies; the error widget stands in for it until it goes.
    initError_ = currentExceptionMessage();
    debugPrint("error initialising " + widget().typeName() + ": " + *initError_);
  }
  rebuild();
}

void StatefulElement::update(WidgetRef newWidget) {
  WidgetRef old = widgetRef();
  Element::update(std::move(newWidget));
  // Set before didUpdateWidget runs, so inside it widget() already returns the new widget while
  // the old one arrives as the argument.
  state_->widget_ = std::static_pointer_cast<const StatefulWidget>(widgetRef());
  try {
    if (!initError_) state_->didUpdateWidgetBase(static_cast<const StatefulWidget&>(*old));
  } catch (...) {
    debugPrint("error updating " + widget().typeName() + ": " + currentExceptionMessage());
  }
  // Marked dirty so the rebuild right after builds from the new widget even when nothing else
  // asked for one.
  setDirty(true);
  rebuild();
}

void StatefulElement::didChangeDependencies() {
  // Only flags the change here; the state hears of it in performRebuild, just before its next
  // build.
  didChangeDependencies_ = true;
  Element::didChangeDependencies();
}

void StatefulElement::performRebuild() {
  // A state whose initialisation failed never hears of dependencies again, and the flag stays set
  // for it.
  if (didChangeDependencies_ && !initError_) {
    didChangeDependencies_ = false;
    try {
      state_->didChangeDependencies();
    } catch (...) {
      debugPrint("error in the dependencies of " + widget().typeName() + ": " + currentExceptionMessage());
    }
  }
  ComponentElement::performRebuild();
}

WidgetRef StatefulElement::build() {
  if (initError_) return ErrorWidget::create(*initError_);
  return state_->build(*this);
}

void StatefulElement::deactivate() {
  // Runs in the middle of a parent's reconciliation, which must not unwind.
  try {
    state_->deactivate();
  } catch (...) {
    debugPrint("error deactivating " + widget().typeName() + ": " + currentExceptionMessage());
  }
  ComponentElement::deactivate();
}

void StatefulElement::activate() {
  ComponentElement::activate();
  try {
    state_->activate();
  } catch (...) {
    debugPrint("error activating " + widget().typeName() + ": " + currentExceptionMessage());
  }
  markNeedsBuild();
}

void StatefulElement::unmount() {
  ComponentElement::unmount();
  try {
    state_->dispose();
  } catch (...) {
    debugPrint("error disposing " + widget().typeName() + ": " + currentExceptionMessage());
  }
  // Cleared after dispose, so setState from then on only logs through markNeedsBuild instead of
  // scheduling a build.
  state_->element_ = nullptr;
}

BuildContext& StateBase::context() const { return *element_; }

void StateBase::markNeedsBuild() {
  // A null element means the state was unmounted; a defunct element means the same, so neither
  // gets a rebuild.
  if (!element_ || element_->lifecycle() == Element::Lifecycle::defunct) {
    debugPrint("setState() called on a disposed state; ignored");
    return;
  }
  element_->markNeedsBuild();
}

std::unique_ptr<Element> StatefulWidget::createElement() const { return std::make_unique<StatefulElement>(); }

}  // namespace ui
