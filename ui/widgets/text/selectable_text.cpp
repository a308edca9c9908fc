#include "ui/widgets/text/selectable_text.h"

#include "ui/focus/focus_node.h"
#include "ui/focus/key_event.h"
#include "ui/framework/element.h"
#include "ui/rendering/render_paragraph.h"
#include "ui/widgets/input/focus.h"
#include "ui/widgets/input/gesture_detector.h"
#include "ui/widgets/scopes/media_query.h"
#include "ui/widgets/text/rich_text.h"

#include <QClipboard>
#include <QGuiApplication>

namespace ui {

std::unique_ptr<StateBase> SelectableText::createState() const { return std::make_unique<SelectableTextState>(); }

SelectableTextState::SelectableTextState() : focus_(std::make_unique<FocusNode>("SelectableText")) {}
SelectableTextState::~SelectableTextState() = default;

RenderParagraph* SelectableTextState::paragraph() const {
  if (!mounted()) return nullptr;
  RenderBox* box = context().findRenderBox();
  // The gesture detector's box sits above the paragraph.
  while (box) {
    if (auto* p = dynamic_cast<RenderParagraph*>(box)) return p;
    auto* single = dynamic_cast<RenderSingleChildBox*>(box);
    box = single ? single->child() : nullptr;
  }
  return nullptr;
}

QString SelectableTextState::selectedText() const {
  const RenderParagraph* p = paragraph();
  if (!p || !selection_.isValid()) return {};
  return p->plainText().mid(selection_.start(), selection_.end() - selection_.start());
}

void SelectableTextState::setSelection(TextSelection selection, SelectionChangedCause cause) {
  const RenderParagraph* p = paragraph();
  if (p) selection = selection.clampedTo(int(p->plainText().size()));
  if (selection == selection_) return;
  selection_ = selection;
  setState();
  if (widget().props.onSelectionChanged) widget().props.onSelectionChanged(selection_, cause);
}

void SelectableTextState::selectAll(SelectionChangedCause cause) {
  const RenderParagraph* p = paragraph();
  if (p) setSelection({0, int(p->plainText().size())}, cause);
}

bool SelectableTextState::copySelection() const {
  const QString text = selectedText();
  if (text.isEmpty()) return false;
  QGuiApplication::clipboard()->setText(text);
  return true;
}

void SelectableTextState::tapDownAt(Offset local) {
  lastTapDown_ = local;
  focus_->requestFocus();
  if (const RenderParagraph* p = paragraph()) {
    const TextPosition pos = p->positionForOffset(local);
    setSelection(TextSelection::collapsed(pos.offset, pos.affinity), SelectionChangedCause::tap);
  }
}

void SelectableTextState::doubleTapAt(Offset local) {
  if (const RenderParagraph* p = paragraph()) {
    const TextRange word = p->paragraph().wordBoundary(p->positionForOffset(local).offset);
    setSelection({word.start, word.end}, SelectionChangedCause::doubleTap);
  }
}

void SelectableTextState::dragStartAt(Offset local) {
  if (const RenderParagraph* p = paragraph()) {
    const TextPosition pos = p->positionForOffset(local);
    setSelection(TextSelection::collapsed(pos.offset, pos.affinity), SelectionChangedCause::drag);
  }
}

void SelectableTextState::dragUpdateAt(Offset local) {
  if (const RenderParagraph* p = paragraph()) {
    const TextPosition pos = p->positionForOffset(local);
    setSelection({selection_.baseOffset, pos.offset, pos.affinity, false}, SelectionChangedCause::drag);
  }
}

WidgetRef SelectableTextState::build(BuildContext& context) {
  const SelectableText::Props& p = widget().props;
  const DefaultTextStyleData defaults = DefaultTextStyle::of(context);
  const Text::Props textProps{.data = p.data, .spans = p.spans, .style = p.style, .semanticsLabel = p.semanticsLabel};
  TextSpan span = Text::spanFor(textProps, defaults, MediaQuery::boldTextOf(context));
  const QColor cursorColor = p.cursorColor.value_or(span.style.resolvedColor().toQColor());
  WidgetRef text = make<RichText>(
      {.text = std::move(span),
       .textAlign = p.textAlign.value_or(defaults.textAlign.value_or(TextAlign::start)),
       .textDirection = p.textDirection,
       .maxLines = p.maxLines ? p.maxLines : defaults.maxLines,
       .textScaleFactor = p.textScaleFactor ? *p.textScaleFactor : MediaQuery::textScaleFactorOf(context),
       .selection = {.selection = selection_.range(),
                     .selectionColor = p.selectionColor,
                     .showCursor = p.showCursor && selection_.isValid(),
                     .cursorWidth = p.cursorWidth,
                     .cursorHeight = p.cursorHeight,
                     .cursorColor = cursorColor}});
  if (!p.enableInteractiveSelection) {
    return make<GestureDetector>({.onTap = p.onTap, .child = text});
  }
  auto keys = [this](FocusNode&, const KeyEvent& e) {
    if (e.type == KeyEventType::up || !e.modifiers.control) return KeyEventResult::ignored;
    if (e.logicalKey == LogicalKey::character('a')) {
      selectAll(SelectionChangedCause::keyboard);
      return KeyEventResult::handled;
    }
    if (e.logicalKey == LogicalKey::character('c'))
      return copySelection() ? KeyEventResult::handled : KeyEventResult::ignored;
    return KeyEventResult::ignored;
  };
  return make<Focus>({.focusNode = focus_.get(),
                      .onKeyEvent = keys,
                      .child = make<GestureDetector>({
                          .onTapDown = [this](const TapDownDetails& d) { tapDownAt(d.localPosition); },
                          .onTap = p.onTap,
                          .onDoubleTapDown = [this](const TapDownDetails& d) { doubleTapAt(d.localPosition); },
                          // The selection starts where the pointer went down, not where the
                          // drag was recognised.
                          .onPanDown = [this](const DragDownDetails& d) { lastTapDown_ = d.localPosition; },
                          .onPanStart = [this](const DragStartDetails&) { dragStartAt(lastTapDown_); },
                          .onPanUpdate = [this](const DragUpdateDetails& d) { dragUpdateAt(d.localPosition); },
                          .child = text,
                      })});
}

}  // namespace ui
