/*
 * Implements SelectableText's state, which keeps a TextSelection and an owned focus node and
 * builds a RichText that paints the selection and caret. Pointer callbacks from a GestureDetector
 * and keyboard intents from Shortcuts and Actions map positions to text offsets through the
 * RenderParagraph found under this state's box. They then call setSelection, which clamps, stores,
 * rebuilds and reports the change. The right-click menu lives in an OverlayPortal whose items
 * depend on whether text is selected. With interactive selection off, only a tap handler wraps the
 * text.
 */
#include "ui/widgets/text/selectable_text.h"

#include "ui/focus/focus_manager.h"
#include "ui/focus/focus_node.h"
#include "ui/focus/key_event.h"
#include "ui/framework/element.h"
#include "ui/rendering/render_paragraph.h"
#include "ui/widgets/editing/default_text_editing_shortcuts.h"
#include "ui/widgets/editing/text_boundaries.h"
#include "ui/widgets/input/focus.h"
#include "ui/widgets/input/gesture_detector.h"
#include "ui/widgets/input/shortcuts.h"
#include "ui/widgets/scopes/media_query.h"
#include "ui/widgets/text/rich_text.h"

#include <QClipboard>
#include <QGuiApplication>

namespace ui {

std::unique_ptr<StateBase> SelectableText::createState() const { return std::make_unique<SelectableTextState>(); }

// The focus node is owned here and handed to Focus in build, so it lives exactly as long as the
// state.
SelectableTextState::SelectableTextState() : focus_(std::make_unique<FocusNode>("SelectableText")) {}
SelectableTextState::~SelectableTextState() = default;

// Returns null before mount or when no paragraph is found, and every caller then does nothing.
RenderParagraph* SelectableTextState::paragraph() const {
  if (!mounted()) return nullptr;
  RenderBox* box = context().findRenderBox();
  // The gesture detector's box sits above the paragraph.
  while (box) {
    if (auto* p = dynamic_cast<RenderParagraph*>(box)) return p;
    auto* single = dynamic_cast<RenderSingleChildBox*>(box);
    // The walk descends only through single-child boxes; a box of any other kind ends the search
    // with null.
    box = single ? single->child() : nullptr;
  }
  return nullptr;
}

QString SelectableTextState::selectedText() const {
  const RenderParagraph* p = paragraph();
  if (!p || !selection_.isValid()) return {};
  // Example: a selection of 3..7 over "Hello world" gives mid(3, 4), which is "lo w".
  return p->plainText().mid(selection_.start(), selection_.end() - selection_.start());
}

void SelectableTextState::setSelection(TextSelection selection, SelectionChangedCause cause) {
  const RenderParagraph* p = paragraph();
  // Without a paragraph, the selection is stored unclamped.
  if (p) selection = selection.clampedTo(int(p->plainText().size()));
  // An equal selection returns before setState and the callback, so repeated drags to the same
  // offset report nothing.
  if (selection == selection_) return;
  selection_ = selection;
  setState();
  if (widget().props.onSelectionChanged) widget().props.onSelectionChanged(selection_, cause);
}

void SelectableTextState::selectAll(SelectionChangedCause cause) {
  const RenderParagraph* p = paragraph();
  // Before a paragraph exists, select all does nothing.
  if (p) setSelection({0, int(p->plainText().size())}, cause);
}

bool SelectableTextState::copySelection() const {
  const QString text = selectedText();
  // An empty selection leaves the clipboard untouched.
  if (text.isEmpty()) return false;
  QGuiApplication::clipboard()->setText(text);
  return true;
}

void SelectableTextState::tapDownAt(Offset local) {
  lastTapDown_ = local;
  // Focus is requested on tap down so that later keys reach the shortcuts, and any open menu is
  // closed.
  focus_->requestFocus();
  menu_.hide();
  if (const RenderParagraph* p = paragraph()) {
    const TextPosition pos = p->positionForOffset(local);
    const bool shift = focus_->manager() && focus_->manager()->keyboard().isShiftPressed();
    // Shift+tap keeps the base and moves the extent to the tapped position; otherwise the tap
    // collapses the selection to a caret there.
    if (shift && selection_.isValid())
      setSelection({selection_.baseOffset, pos.offset, pos.affinity, false}, SelectionChangedCause::tap);
    else
      setSelection(TextSelection::collapsed(pos.offset, pos.affinity), SelectionChangedCause::tap);
  }
}

void SelectableTextState::moveSelection(const MoveSelectionIntent& intent) {
  const RenderParagraph* p = paragraph();
  if (!p) return;
  const QString text = p->plainText();
  // An invalid selection starts from a caret at offset 0.
  const TextSelection sel = selection_.isValid() ? selection_.clampedTo(int(text.size())) : TextSelection::collapsed(0);
  // Example: with 2..5 selected, a plain character move forward collapses to 5 and backward to 2,
  // rather than stepping one more character.
  if (!intent.extend && !sel.isCollapsed() && intent.boundary == TextBoundary::character) {
    setSelection(TextSelection::collapsed(intent.forward ? sel.end() : sel.start()), SelectionChangedCause::keyboard);
    return;
  }
  // Extending moves from the extent; a plain move starts from the selection's edge in the
  // direction of travel.
  const int from = intent.extend ? sel.extentOffset : (intent.forward ? sel.end() : sel.start());
  int target = textBoundaryFrom(text, from, intent.boundary, intent.forward);
  // Line moves use the laid-out line's bounds instead of the text boundary, so wrapped lines end
  // where they are drawn.
  if (intent.boundary == TextBoundary::line) {
    const TextRange line = p->paragraph().lineBoundary(from);
    target = intent.forward ? line.end : line.start;
  }
  setSelection(intent.extend ? TextSelection{sel.baseOffset, target} : TextSelection::collapsed(target),
               SelectionChangedCause::keyboard);
}

void SelectableTextState::moveSelectionVertically(const MoveSelectionVerticallyIntent& intent) {
  const RenderParagraph* p = paragraph();
  // Unlike moveSelection, this does nothing without a valid selection.
  if (!p || !selection_.isValid()) return;
  const TextPosition extent{selection_.extentOffset, selection_.affinity};
  // The caret's x position keeps the column when moving to the adjacent line.
  const double x = p->paragraph().caretRect(extent).left;
  const int target = p->paragraph().offsetOnAdjacentLine(extent, intent.forward ? 1 : -1, x);
  setSelection(intent.extend ? TextSelection{selection_.baseOffset, target} : TextSelection::collapsed(target),
               SelectionChangedCause::keyboard);
}

std::vector<ContextMenuButtonItem> SelectableTextState::contextMenuItems() {
  std::vector<ContextMenuButtonItem> items;
  // Copy is offered only when text is selected; select all is always listed.
  if (!selectedText().isEmpty())
    items.push_back({ContextMenuButtonType::copy, [this] {
                       copySelection();
                       menu_.hide();
                     }});
  items.push_back({ContextMenuButtonType::selectAll, [this] {
                     selectAll(SelectionChangedCause::toolbar);
                     menu_.hide();
                   }});
  return items;
}

void SelectableTextState::showContextMenu(Offset globalPosition) {
  menuAnchor_ = globalPosition;
  focus_->requestFocus();
  // The menu is hidden and then shown, with menuAnchor_ already updated for the overlay builder to
  // read.
  menu_.hide();
  menu_.show();
}

void SelectableTextState::doubleTapAt(Offset local) {
  if (const RenderParagraph* p = paragraph()) {
    // The word around the pointed offset becomes the selection, with its base at the word's start.
    const TextRange word = p->paragraph().wordBoundary(p->positionForOffset(local).offset);
    setSelection({word.start, word.end}, SelectionChangedCause::doubleTap);
  }
}

void SelectableTextState::dragStartAt(Offset local) {
  if (const RenderParagraph* p = paragraph()) {
    // The caret goes to lastTapDown_, the pointer's down position, which onPanStart passes in.
    const TextPosition pos = p->positionForOffset(local);
    setSelection(TextSelection::collapsed(pos.offset, pos.affinity), SelectionChangedCause::drag);
  }
}

void SelectableTextState::dragUpdateAt(Offset local) {
  if (const RenderParagraph* p = paragraph()) {
    const TextPosition pos = p->positionForOffset(local);
    // Keeps the base set by dragStartAt and moves the extent with the pointer.
    setSelection({selection_.baseOffset, pos.offset, pos.affinity, false}, SelectionChangedCause::drag);
  }
}

WidgetRef SelectableTextState::build(BuildContext& context) {
  const SelectableText::Props& p = widget().props;
  const DefaultTextStyleData defaults = DefaultTextStyle::of(context);
  const Text::Props textProps{.data = p.data, .spans = p.spans, .style = p.style, .semanticsLabel = p.semanticsLabel};
  // Text::spanFor combines the props with the ambient defaults and the bold-text setting into the
  // span that RichText paints.
  TextSpan span = Text::spanFor(textProps, defaults, MediaQuery::boldTextOf(context));
  // Without a cursorColor, the caret takes the span's resolved text colour.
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
    // Without interactive selection, only onTap is wired, with no focus, shortcuts, actions or
    // menu.
    return make<GestureDetector>({.onTap = p.onTap, .child = text});
  }
  // The copy action is enabled only for a non-cut intent while text is selected.
  auto hasSelection = [this](const CopySelectionTextIntent& i) { return !i.cut && !selectedText().isEmpty(); };
  auto actions = std::map<std::type_index, Action>{
      Actions::onIntent<MoveSelectionIntent>([this](const MoveSelectionIntent& i) { moveSelection(i); }),
      Actions::onIntent<MoveSelectionVerticallyIntent>(
          [this](const MoveSelectionVerticallyIntent& i) { moveSelectionVertically(i); }),
      Actions::on<SelectAllTextIntent>([this] { selectAll(SelectionChangedCause::keyboard); }),
      Actions::onIntent<CopySelectionTextIntent>([this](const CopySelectionTextIntent&) { copySelection(); },
                                                 hasSelection),
  };
  // Escape closes an open menu on any event except key up; other keys are ignored here and left to
  // the shortcuts.
  auto keys = [this](FocusNode&, const KeyEvent& e) {
    if (e.type != KeyEventType::up && e.logicalKey == LogicalKey::escape() && menu_.isShowing()) {
      menu_.hide();
      return KeyEventResult::handled;
    }
    return KeyEventResult::ignored;
  };
  WidgetRef interactive = make<Focus>({.focusNode = focus_.get(),
                      .onKeyEvent = keys,
                      .child = make<GestureDetector>({
                          .onTapDown = [this](const TapDownDetails& d) { tapDownAt(d.localPosition); },
                          .onTap = p.onTap,
                          .onSecondaryTapDown = [this](const TapDownDetails& d) { showContextMenu(d.globalPosition); },
                          .onDoubleTapDown = [this](const TapDownDetails& d) { doubleTapAt(d.localPosition); },
                          // The selection starts where the pointer went down, not where the
                          // drag was recognised.
                          .onPanDown = [this](const DragDownDetails& d) { lastTapDown_ = d.localPosition; },
                          .onPanStart = [this](const DragStartDetails&) { dragStartAt(lastTapDown_); },
                          .onPanUpdate = [this](const DragUpdateDetails& d) { dragUpdateAt(d.localPosition); },
                          .child = text,
                      })});
  // The portal wraps Actions, then Shortcuts, then the focused detector, so intents from the
  // default editing shortcuts resolve to the actions above.
  return make<OverlayPortal>({
      .controller = &menu_,
      .overlayChildBuilder = [this](BuildContext& overlayContext) -> WidgetRef {
        const TextContextMenuData data{.anchor = menuAnchor_, .items = contextMenuItems()};
        const auto& builder = widget().props.contextMenuBuilder;
        WidgetRef menu = builder ? builder(overlayContext, data) : defaultTextContextMenu(overlayContext, data);
        // A builder may return null, in which case no menu layer is shown.
        if (!menu) return nullptr;
        // The layer's dismiss callback hides the portal.
        return textContextMenuLayer(menuAnchor_, std::move(menu), [this] { menu_.hide(); });
      },
      .child = make<Actions>({
          .actions = std::move(actions),
          .child = make<Shortcuts>(
              {.shortcuts = defaultTextEditingShortcuts(hostPlatform()), .child = std::move(interactive)}),
      }),
  });
}

}  // namespace ui
