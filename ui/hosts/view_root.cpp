#include "ui/hosts/view_root.h"

#include "ui/focus/text_input_client.h"
#include "ui/framework/root_element.h"
#include "ui/framework/view_services.h"
#include "ui/rendering/painting_context.h"
#include "ui/widgets/input/shortcuts.h"

namespace ui {

ViewRoot::ViewRoot(Size logicalSize, double devicePixelRatio, const Clock& clock)
    : scheduler_(clock), timers_(clock), gestures_(timers_, [this](Offset p) { return hitTest(p); }),
      tickers_(scheduler_), focus_(), view_(std::make_unique<RenderView>(logicalSize, devicePixelRatio)) {
  media_.size = logicalSize;
  media_.devicePixelRatio = devicePixelRatio;
  buildOwner_.setOnBuildScheduled([this] { scheduler_.ensureVisualUpdate(); });
  pipelineOwner_.setOnNeedVisualUpdate([this] { scheduler_.ensureVisualUpdate(); });
  pipelineOwner_.setRootNode(view_.get());
  services_ = {.gestures = &gestures_, .tickers = &tickers_, .timers = &timers_, .focus = &focus_};
  ViewServices::registerOwner(&buildOwner_, &services_);
  scheduler_.addPersistentFrameCallback([this](Duration) { drawFrame(); });
  // Content may have moved under a still mouse: re-evaluate hover regions
  // and cursors against the new layout.
  scheduler_.addPersistentFrameCallback([this](Duration) { gestures_.mouseTracker().updateAllDevices(); });
  // Last: something dirtied after its phase ran (a size callback's or a
  // hover callback's setState) needs the next frame, which the scheduler
  // does not grant from inside the pipeline.
  scheduler_.addPersistentFrameCallback([this](Duration) {
    if (buildOwner_.hasDirtyElements() || pipelineOwner_.hasDirtyNodes()) scheduler_.scheduleFrame();
  });
}

void ViewRoot::handlePointerEvent(const PointerEvent& event) {
  if (event.type == PointerEventType::down) focus_.handlePointerDown(event.kind);
  gestures_.handlePointerEvent(event);
}

bool ViewRoot::handleKeyEvent(const KeyEvent& event) {
  if (focus_.handleKeyEvent(event)) return true;
  // Nothing in the tree took it: the default bindings apply (Tab moves
  // focus, Enter and Space activate, Escape dismisses).
  for (const auto& binding : defaultShortcuts()) {
    if (!binding.intent || !binding.activator.accepts(event, &focus_.keyboard())) continue;
    const Intent& intent = *binding.intent;
    if (typeid(intent) == typeid(NextFocusIntent)) return focus_.traverse(TraversalDirection::next);
    if (typeid(intent) == typeid(PreviousFocusIntent)) return focus_.traverse(TraversalDirection::previous);
    FocusNode* primary = focus_.primaryFocus();
    if (primary && primary->context()) return Actions::invoke(*primary->context(), intent);
    return false;
  }
  return false;
}

void ViewRoot::handleInputMethodEvent(const QInputMethodEvent& event) {
  if (TextInputClient* client = focus_.textInputClient()) client->inputMethodEvent(event);
}

QVariant ViewRoot::inputMethodQuery(Qt::InputMethodQuery query) const {
  const TextInputClient* client = focus_.textInputClient();
  if (!client) return query == Qt::ImEnabled ? QVariant(false) : QVariant();
  return client->inputMethodQuery(query);
}

HitTestResult ViewRoot::hitTest(Offset position) {
  HitTestResult result;
  if (view_->hasSize()) view_->hitTestFromRoot(result, position);
  return result;
}

ViewRoot::~ViewRoot() {
  // Elements go first (states dispose, render objects detach), then the view.
  if (root_) {
    std::unique_ptr<Element> root = std::move(root_);
    BuildOwner::unmountTree(std::move(root));
  }
  buildOwner_.finalizeTree();
  pipelineOwner_.setRootNode(nullptr);
  timers_.setOnChanged(nullptr);
  ViewServices::registerOwner(&buildOwner_, nullptr);
}

Element* ViewRoot::rootElement() const { return root_.get(); }

void ViewRoot::setWidget(WidgetRef widget) {
  widget_ = std::move(widget);
  updateRootWidget();
}

void ViewRoot::setConfiguration(Size logicalSize, double devicePixelRatio) {
  view_->setConfiguration(logicalSize, devicePixelRatio);
  if (media_.size == logicalSize && media_.devicePixelRatio == devicePixelRatio) return;
  media_.size = logicalSize;
  media_.devicePixelRatio = devicePixelRatio;
  updateRootWidget();
}

void ViewRoot::setMediaQueryData(MediaQueryData data) {
  data.size = media_.size;
  data.devicePixelRatio = media_.devicePixelRatio;
  if (data == media_) return;
  media_ = data;
  updateRootWidget();
}

void ViewRoot::updateRootWidget() {
  auto rootWidget = make<RootWidget>({
      .view = view_.get(),
      .child = widget_ ? make<MediaQuery>({.data = media_, .child = widget_}) : nullptr,
  });
  if (!root_) {
    root_ = std::unique_ptr<RootElement>(static_cast<RootElement*>(rootWidget->createElement().release()));
    root_->setWidget(rootWidget);
    // Mounting builds the whole tree at once; later changes go through frames.
    root_->mountRoot(buildOwner_);
  } else {
    root_->setWidget(rootWidget);
    root_->markNeedsBuild();
  }
  scheduler_.scheduleFrame();
}

void ViewRoot::drawFrame() {
  buildOwner_.resetCounters();
  pipelineOwner_.setDevicePixelRatio(view_->devicePixelRatio());
  // 1. Build dirty elements, shallowest first.
  buildOwner_.buildScope();
  // 2. Lay out dirty relayout boundaries (layout builders may build here).
  pipelineOwner_.flushLayout();
  pipelineOwner_.flushCompositingBits();
  // 3. The semantics tree, when someone listens (before paint, so that a
  // debugger overlay shows this frame's tree).
  pipelineOwner_.flushSemantics();
  // 4. Repaint dirty repaint boundaries into their layers.
  pipelineOwner_.flushPaint();
  // 5. Elements nobody re-inserted this frame leave for good.
  buildOwner_.finalizeTree();
  const auto& report = pipelineOwner_.lastPaint();
  stats_ = {buildOwner_.elementsRebuilt(), report.boundariesRepainted, report.paintedArea, report.damage,
            report.hasDamage};
}

void ViewRoot::composite(QPainter& painter) const { view_->compositeFrame(painter); }

}  // namespace ui
