/*
 * Makes the laid-out RenderParagraphs under this widget selectable as one sequence of points, each
 * point being a paragraph index in tree order plus an offset. paragraphs() recollects that list on
 * every use, locate() turns a global pointer position into a point, and select() stores the two
 * ends, paints each paragraph's share and reports the text when it changes. A Listener feeds
 * presses and drags, where the click count picks characters, words or paragraphs. An
 * Actions/Shortcuts/Focus stack maps select-all and copy keys, and an overlay portal shows the
 * copy and select-all menu at menuAnchor_.
 */
#include "ui/widgets/editing/selection_area.h"

#include "ui/focus/focus_manager.h"
#include "ui/focus/focus_node.h"
#include "ui/rendering/render_paragraph.h"
#include "ui/widgets/editing/default_text_editing_shortcuts.h"
#include "ui/widgets/editing/text_boundaries.h"
#include "ui/widgets/editing/text_editing_intents.h"
#include "ui/widgets/input/focus.h"
#include "ui/widgets/input/listener.h"
#include "ui/widgets/input/shortcuts.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QStringList>

namespace ui {

std::unique_ptr<StateBase> SelectionArea::createState() const { return std::make_unique<SelectionAreaState>(); }

// The focus node is created once and owned here, so it persists across builds and shortcuts keep
// reaching this area.
SelectionAreaState::SelectionAreaState() : focus_(std::make_unique<FocusNode>("SelectionArea")) {}
SelectionAreaState::~SelectionAreaState() = default;

void SelectionAreaState::dispose() { menu_.hide(); }

// Walks the tree depth-first in child order. A paragraph's own children are not searched, and a
// paragraph without a size is skipped because its coordinates cannot be used yet.
std::vector<RenderParagraph*> SelectionAreaState::paragraphs() const {
  std::vector<RenderParagraph*> out;
  if (!mounted()) return out;
  // Collected afresh each time: the texts below may have been rebuilt.
  std::function<void(RenderObject&)> visit = [&](RenderObject& r) {
    if (auto* p = dynamic_cast<RenderParagraph*>(&r)) {
      if (p->hasSize()) out.push_back(p);
      return;
    }
    r.visitChildren(visit);
  };
  if (RenderObject* root = context().findRenderObject()) visit(*root);
  return out;
}

// Checks paragraphs in order. A point above one, or level with it but to its left, maps to that
// paragraph's start, and a point inside its box maps to the layout position. A point in the gap
// between two paragraphs therefore lands at the next one's start. A point past all of them maps to
// the end of the last, and an empty list gives {-1, 0}.
SelectionAreaState::Point SelectionAreaState::locate(Offset global, const std::vector<RenderParagraph*>& all) const {
  for (size_t i = 0; i < all.size(); ++i) {
    RenderParagraph& p = *all[i];
    const std::optional<Offset> local = p.globalToLocal(global);
    if (!local) continue;
    const Size s = p.size();
    const bool above = local->dy < 0;
    const bool beside = local->dy < s.height && local->dx < 0;
    if (above || beside) return {int(i), 0};  // before this paragraph
    if (local->dy < s.height && local->dx <= s.width) return {int(i), p.positionForOffset(*local).offset};
  }
  if (all.empty()) return {};
  return {int(all.size()) - 1, int(all.back()->plainText().size())};
}

std::pair<SelectionAreaState::Point, SelectionAreaState::Point> SelectionAreaState::unitAt(
    Point at, int clicks, const std::vector<RenderParagraph*>& all) const {
  // An out-of-range index, such as -1 from an empty list, gives an empty unit at the point itself.
  if (at.paragraph < 0 || at.paragraph >= int(all.size())) return {at, at};
  const RenderParagraph& p = *all[size_t(at.paragraph)];
  if (clicks >= 3) {
    const QString text = p.plainText();
    return {{at.paragraph, paragraphStart(text, at.offset)}, {at.paragraph, paragraphEnd(text, at.offset)}};
  }
  const TextRange word = p.paragraph().wordBoundary(at.offset);
  return {{at.paragraph, word.start}, {at.paragraph, word.end}};
}

// Every paragraph is repainted. Those between the ends get their share and all others get an empty
// range, which clears earlier highlights. For example, from {1,4} to {3,2}: paragraph 1 gets
// 4..its length, paragraph 2 is selected whole, paragraph 3 gets 0..2, and the rest are cleared.
void SelectionAreaState::select(Point anchor, Point extent) {
  anchor_ = anchor;
  extent_ = extent;
  const auto all = paragraphs();
  // The defaulted comparison orders points by paragraph and then by offset, so the ends sort
  // correctly whatever the drag direction.
  const Point from = std::min(anchor, extent), to = std::max(anchor, extent);
  const QColor color = widget().props.selectionColor;
  for (int i = 0; i < int(all.size()); ++i) {
    TextRange range;
    if (from != to && i >= from.paragraph && i <= to.paragraph) {
      const int length = int(all[size_t(i)]->plainText().size());
      range = {i == from.paragraph ? from.offset : 0, i == to.paragraph ? to.offset : length};
    }
    all[size_t(i)]->setAreaSelection(range, color);
  }
  const QString text = selectedText();
  // The callback fires only when the selected text actually changes, not on every drag step.
  if (text == lastReported_) return;
  lastReported_ = text;
  if (widget().props.onSelectionChanged) widget().props.onSelectionChanged(text);
}

// Reads each paragraph's own painted range back and joins the non-empty pieces with newlines.
QString SelectionAreaState::selectedText() const {
  QStringList parts;
  for (RenderParagraph* p : paragraphs()) {
    const TextRange r = p->areaSelection();
    if (r.isValid() && !r.isCollapsed()) parts << p->plainText().mid(r.start, r.end - r.start);
  }
  return parts.join(QLatin1Char('\n'));
}

void SelectionAreaState::selectAll() {
  const auto all = paragraphs();
  if (all.empty()) return;
  select({0, 0}, {int(all.size()) - 1, int(all.back()->plainText().size())});
}

// Collapses at the anchor, which clears the highlight but keeps the anchor for a later
// Shift+click.
void SelectionAreaState::clearSelection() { select(anchor_, anchor_); }

bool SelectionAreaState::copySelection() const {
  const QString text = selectedText();
  if (text.isEmpty()) return false;
  QGuiApplication::clipboard()->setText(text);
  return true;
}

void SelectionAreaState::showContextMenu(Offset globalPosition) {
  menuAnchor_ = globalPosition;
  menu_.hide();
  menu_.show();
}

void SelectionAreaState::pointerDown(const PointerEvent& event) {
  // Focus is taken first so the keyboard shortcuts reach this area. A right press opens the menu
  // and leaves the selection as it is.
  focus_->requestFocus();
  if (event.buttons & kSecondaryButton) {
    showContextMenu(event.position);
    return;
  }
  menu_.hide();
  const auto all = paragraphs();
  const Point at = locate(event.position, all);
  const int clicks = clicks_.press(event.position, event.timeStamp);
  const bool shift = focus_->manager() && focus_->manager()->keyboard().isShiftPressed();
  dragPointer_ = event.pointer;
  // On a single press, Shift extends from an existing anchor and otherwise the selection collapses
  // at the point. The collapsed dragUnit_ makes later moves extend from here.
  if (clicks == 1) {
    dragUnit_ = {at, at};
    if (shift && anchor_.paragraph >= 0) select(anchor_, at);
    else select(at, at);
    return;
  }
  dragUnit_ = unitAt(at, clicks, all);
  select(dragUnit_.first, dragUnit_.second);
}

void SelectionAreaState::pointerMove(const PointerEvent& event) {
  // Only moves of the pointer that pressed are handled, and only while it is down. Up and cancel
  // reset dragPointer_ to -1.
  if (event.pointer != dragPointer_ || !event.down) return;
  const auto all = paragraphs();
  const Point at = locate(event.position, all);
  if (clicks_.count() < 2) {
    select(anchor_, at);
    return;
  }
  // After a double or triple click the selection grows by whole units.
  const auto unit = unitAt(at, clicks_.count(), all);
  // Dragging before the original word or paragraph anchors at its far end and reaches the start of
  // the unit under the pointer. Otherwise the selection anchors at its start and reaches that
  // unit's end, so the original unit stays selected. For example, double-clicking "world" and
  // dragging into "hello" selects from the end of "world" to the start of "hello".
  if (at < dragUnit_.first) select(dragUnit_.second, unit.first);
  else select(dragUnit_.first, unit.second);
}

WidgetRef SelectionAreaState::build(BuildContext&) {
  // The area is not editable, so a cut intent is not handled. Copy is enabled only while text is
  // selected.
  auto actions = std::map<std::type_index, Action>{
      Actions::on<SelectAllTextIntent>([this] { selectAll(); }),
      Actions::onIntent<CopySelectionTextIntent>(
          [this](const CopySelectionTextIntent&) { copySelection(); },
          [this](const CopySelectionTextIntent& i) { return !i.cut && !selectedText().isEmpty(); }),
  };
  WidgetRef body = make<Listener>({
      .onPointerDown = [this](const PointerEvent& e) { pointerDown(e); },
      .onPointerMove = [this](const PointerEvent& e) { pointerMove(e); },
      .onPointerUp = [this](const PointerEvent&) { dragPointer_ = -1; },
      .onPointerCancel = [this](const PointerEvent&) { dragPointer_ = -1; },
      .behavior = HitTestBehavior::translucent,
      .child = widget().props.child,
  });
  // The menu is built afresh each time it opens. Copy appears only with a selection and select-all
  // always appears, while a builder returning null shows no menu.
  return make<OverlayPortal>({
      .controller = &menu_,
      .overlayChildBuilder = [this](BuildContext& overlayContext) -> WidgetRef {
        TextContextMenuData data{.anchor = menuAnchor_};
        if (!selectedText().isEmpty())
          data.items.push_back({ContextMenuButtonType::copy, [this] {
                                  copySelection();
                                  menu_.hide();
                                }});
        data.items.push_back({ContextMenuButtonType::selectAll, [this] {
                                selectAll();
                                menu_.hide();
                              }});
        const auto& builder = widget().props.contextMenuBuilder;
        WidgetRef menu = builder ? builder(overlayContext, data) : defaultTextContextMenu(overlayContext, data);
        if (!menu) return nullptr;
        return textContextMenuLayer(menuAnchor_, std::move(menu), [this] { menu_.hide(); });
      },
      .child = make<Actions>({
          .actions = std::move(actions),
          .child = make<Shortcuts>({
              .shortcuts = defaultTextEditingShortcuts(hostPlatform()),
              .child = make<Focus>({
                  .focusNode = focus_.get(),
                  .onKeyEvent =
                      [this](FocusNode&, const KeyEvent& e) {
                        // Escape on any key event except release closes an open menu. All other
                        // keys are ignored and left to the handlers around it.
                        if (e.type != KeyEventType::up && e.logicalKey == LogicalKey::escape() && menu_.isShowing()) {
                          menu_.hide();
                          return KeyEventResult::handled;
                        }
                        return KeyEventResult::ignored;
                      },
                  .skipTraversal = true,
                  .debugLabel = "SelectionArea",
                  .child = std::move(body),
              }),
          }),
      }),
  });
}

}  // namespace ui
