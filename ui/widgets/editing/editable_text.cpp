/*
 * Implements the state behind EditableText. It owns or borrows a TextEditingController and a
 * FocusNode, turns keys, pointer presses, drags and semantics requests into edits, and renders
 * through an Editable. Every edit goes through commitValue, which formats, clamps, writes the
 * controller, records undo history, restarts the blink and only then runs callbacks. Outside
 * changes arrive in controllerChanged, where applying_ filters out commitValue's own writes.
 * revealPending_ is set by edits and by focus gain and is consumed by the next build.
 */
#include "ui/widgets/editing/editable_text.h"

#include "ui/focus/focus_manager.h"
#include "ui/focus/focus_node.h"
#include "ui/framework/element.h"
#include "ui/framework/view_services.h"
#include "ui/input/timer_queue.h"
#include "ui/widgets/editing/default_text_editing_shortcuts.h"
#include "ui/widgets/editing/editable.h"
#include "ui/widgets/editing/text_boundaries.h"
#include "ui/widgets/input/focus.h"
#include "ui/widgets/input/listener.h"
#include "ui/widgets/input/mouse_region.h"
#include "ui/widgets/input/shortcuts.h"
#include "ui/widgets/navigation/tap_region.h"
#include "ui/widgets/scopes/directionality.h"
#include "ui/widgets/scopes/media_query.h"
#include "ui/widgets/semantics/semantics.h"
#include "ui/widgets/text/default_text_style.h"

namespace ui {

namespace {
// How long an obscured field shows the character just typed.
constexpr Duration kRevealDuration = std::chrono::milliseconds(1000);
}  // namespace

std::unique_ptr<StateBase> EditableText::createState() const { return std::make_unique<EditableTextState>(); }

EditableTextState::EditableTextState() = default;
EditableTextState::~EditableTextState() = default;

void EditableTextState::initState() {
  attachController(widget().props.controller);
  if (widget().props.focusNode) {
    focus_ = widget().props.focusNode;
  } else {
    // Without a caller's node the state makes and owns one, so focus_ is never null after this.
    ownFocus_ = std::make_unique<FocusNode>("EditableText");
    focus_ = ownFocus_.get();
  }
  focus_->setTextInputClient(this);
  focusListener_ = focus_->addListener([this] { focusChanged(); });
  history_.reset(value());
  // Looks up the timer queue now so it is cached before any unmount.
  timers();
}

void EditableTextState::didUpdateWidget(const EditableText& old) {
  if (old.props.controller != widget().props.controller) attachController(widget().props.controller);
  if (old.props.focusNode != widget().props.focusNode) {
    // A caller's node may already be gone, so it is detached only while alive. The input client is
    // cleared only if it is still this state.
    if (FocusNode::isAlive(focus_)) {
      focus_->removeListener(focusListener_);
      if (focus_->textInputClient() == this) focus_->setTextInputClient(nullptr);
    }
    if (widget().props.focusNode) {
      focus_ = widget().props.focusNode;
      // The owned node is dropped only after its listener was removed above.
      ownFocus_.reset();
    } else {
      // An owned node that already exists is reused rather than replaced.
      if (!ownFocus_) ownFocus_ = std::make_unique<FocusNode>("EditableText");
      focus_ = ownFocus_.get();
    }
    focus_->setTextInputClient(this);
    focusListener_ = focus_->addListener([this] { focusChanged(); });
  }
}

void EditableTextState::dispose() {
  stopBlink();
  if (TimerQueue* t = timers(); t && revealTimer_) t->cancel(revealTimer_);
  if (controller_) controller_->removeListener(controllerListener_);
  if (FocusNode::isAlive(focus_)) {
    focus_->removeListener(focusListener_);
    if (focus_->textInputClient() == this) focus_->setTextInputClient(nullptr);
  }
  menu_.hide();
}

void EditableTextState::attachController(TextEditingController* controller) {
  if (controller_) controller_->removeListener(controllerListener_);
  if (!controller) {
    // A null controller gets an owned one that is kept across updates. Passing a controller later
    // drops the owned one, after its listener was removed above.
    if (!ownController_) ownController_ = std::make_unique<TextEditingController>();
    controller = ownController_.get();
  } else {
    ownController_.reset();
  }
  controller_ = controller;
  controllerListener_ = controller_->addListener([this] { controllerChanged(); });
  // History reset and rebuild wait until the state is mounted; initState resets the history
  // itself.
  if (mounted()) {
    history_.reset(value());
    setState();
  }
}

void EditableTextState::controllerChanged() {
  // applying_ is true while commitValue writes the controller, so those writes are not recorded a
  // second time here.
  if (applying_ || !mounted()) return;
  // The owner changed the value: show it; it is an undo step of its own.
  history_.record(value(), TextEditKind::other, timers() ? timers()->clock().now() : Duration{0});
  revealPending_ = true;
  setState();
  // The input method is re-queried only while this field holds primary focus.
  if (focus_->hasPrimaryFocus() && focus_->manager()) focus_->manager()->updateInputMethod(Qt::ImQueryInput);
}

void EditableTextState::focusChanged() {
  const bool has = focus_->hasFocus();
  // Acts only when hasFocus actually flips, not on every notification.
  if (has == hadFocus_ || !mounted()) return;
  hadFocus_ = has;
  if (has) {
    restartBlink();
    revealPending_ = true;
  } else {
    stopBlink();
    hideContextMenu();
    // A composition left open is kept as typed.
    if (value().isComposing()) {
      TextEditingValue v = value();
      v.composing = {};
      commitValue(std::move(v), TextEditKind::typing, std::nullopt);
    }
  }
  setState();
}

TimerQueue* EditableTextState::timers() const {
  // Kept from the first lookup: dispose() cancels its timers there even
  // when the element is already on its way out.
  if (!timers_ && mounted()) {
    // With no ViewServices above, this stays null, and the blink and reveal timers never start.
    const ViewServicesData* s = ViewServices::maybeOf(context());
    timers_ = s ? s->timers : nullptr;
  }
  return timers_;
}

RenderEditable* EditableTextState::renderEditable() const {
  if (!mounted()) return nullptr;
  // The first RenderEditable below this widget's render object (the tap
  // region, listener and mouse region sit above it).
  RenderEditable* found = nullptr;
  std::function<void(RenderObject&)> visit = [&](RenderObject& r) {
    if (found) return;
    if (auto* e = dynamic_cast<RenderEditable*>(&r)) {
      found = e;
      return;
    }
    r.visitChildren(visit);
  };
  // Searches depth-first from this widget's render object and stops at the first match. The result
  // is null when unmounted or when nothing has been rendered.
  if (RenderObject* root = context().findRenderObject()) visit(*root);
  return found;
}

std::vector<TextInputFormatterRef> EditableTextState::effectiveFormatters() const {
  const EditableText::Props& p = widget().props;
  std::vector<TextInputFormatterRef> out;
  // One line takes no line breaks (a pasted paragraph joins up).
  if (!isMultiline())
    out.push_back(std::make_shared<FilteringTextInputFormatter>(QRegularExpression("[\\r\\n]+"), false, ""));
  // Order matters. Line breaks are removed first, then the caller's formatters and capitalization
  // run, and the length limit comes last so it counts the final text.
  out.insert(out.end(), p.inputFormatters.begin(), p.inputFormatters.end());
  if (p.textCapitalization != TextCapitalization::none)
    out.push_back(std::make_shared<CapitalizationTextInputFormatter>(p.textCapitalization));
  if (p.maxLength) out.push_back(std::make_shared<LengthLimitingTextInputFormatter>(*p.maxLength));
  return out;
}

void EditableTextState::commitValue(TextEditingValue next, TextEditKind kind,
                                    std::optional<SelectionChangedCause> cause, Formatting formatting) {
  const TextEditingValue old = value();
  // Pre-edit text is the input method's: it is formatted once committed.
  if (formatting == Formatting::apply && next.text != old.text && !next.isComposing())
    next = applyFormatters(effectiveFormatters(), old, std::move(next));
  // Clamped after formatting because a formatter may shorten the text. A selection at 8 in text
  // cut to length 5 becomes 5, and a composing range past the end is dropped.
  next.selection = next.selection.clampedTo(next.length());
  if (next.composing.isValid() && next.composing.end > next.length()) next.composing = {};
  // applying_ brackets the write so controllerChanged ignores its echo.
  applying_ = true;
  controller_->setValue(next);
  applying_ = false;
  const TextEditingValue& now = value();
  const bool textChanged = now.text != old.text;
  // Composing states are not recorded, so pre-edit text never becomes an undo step.
  if (!now.isComposing()) history_.record(now, kind, timers() ? timers()->clock().now() : Duration{0});
  if (textChanged) verticalX_.reset();
  revealPending_ = true;
  restartBlink();
  setState();
  const EditableText::Props& p = widget().props;
  if (focus_->hasPrimaryFocus() && focus_->manager()) focus_->manager()->updateInputMethod(Qt::ImQueryInput);
  // Callbacks last: they may rebuild or replace this widget.
  const bool selectionChanged = now.selection != old.selection;
  // Copied before any callback runs, because onChanged may change the controller, and now refers
  // to its live value.
  const QString text = now.text;
  const TextSelection selection = now.selection;
  if (textChanged && p.onChanged) p.onChanged(text);
  // mounted is checked again because onChanged may have removed this widget.
  if (selectionChanged && cause && mounted() && widget().props.onSelectionChanged)
    widget().props.onSelectionChanged(selection, *cause);
}

void EditableTextState::insertText(const QString& text, TextEditKind kind) {
  if (widget().props.readOnly) return;
  TextEditingValue v = value();
  // An open composition is replaced, otherwise the selection. For example, "hello" with selection
  // 1..3 and "X" inserted gives "hXlo" with the caret at 2.
  const TextRange replaced = v.isComposing() ? v.composing : v.selection.clampedTo(v.length()).range();
  // Clamping keeps an invalid range inside the text: start is at least 0 and end is at least
  // start.
  const int start = std::max(0, replaced.start), end = std::max(start, replaced.end);
  v.text = v.text.left(start) + text + v.text.mid(end);
  v.selection = TextSelection::collapsed(start + int(text.size()));
  v.composing = {};
  commitValue(std::move(v), kind, SelectionChangedCause::keyboard);
  // An obscured field shows one just-typed character for a moment.
  if (widget().props.obscureText && kind == TextEditKind::typing && characterCount(text) == 1) {
    const int caret = value().selection.extentOffset;
    // The revealed character is the one just before the caret, found from its grapheme start. Each
    // new typed character restarts the timer.
    revealedOffset_ = previousGraphemeBoundary(value().text, caret);
    if (TimerQueue* t = timers()) {
      if (revealTimer_) t->cancel(revealTimer_);
      revealTimer_ = t->start(kRevealDuration, [this] { hideRevealedCharacter(); });
    }
  } else {
    // Any other insert hides a revealed character at once.
    hideRevealedCharacter();
  }
}

void EditableTextState::hideRevealedCharacter() {
  // A revealedOffset_ of -1 means nothing is shown, so the rebuild happens only when something was
  // revealed.
  if (TimerQueue* t = timers(); t && revealTimer_ && t->isActive(revealTimer_)) t->cancel(revealTimer_);
  revealTimer_ = 0;
  if (revealedOffset_ < 0) return;
  revealedOffset_ = -1;
  setState();
}

void EditableTextState::setSelection(TextSelection selection, SelectionChangedCause cause) {
  TextEditingValue v = value();
  v.selection = selection;
  commitValue(std::move(v), TextEditKind::other, cause);
}

void EditableTextState::selectAll(SelectionChangedCause cause) {
  setSelection({0, value().length()}, cause);
}

// ---- caret blink

void EditableTextState::restartBlink() {
  stopBlink();
  // The caret is forced on after each edit, and blinking resumes only while the field has focus.
  cursorOn_ = true;
  if (focus_ && focus_->hasFocus()) scheduleBlink();
}

void EditableTextState::stopBlink() {
  if (TimerQueue* t = timers(); t && blinkTimer_) t->cancel(blinkTimer_);
  blinkTimer_ = 0;
}

void EditableTextState::scheduleBlink() {
  TimerQueue* t = timers();
  // No timer starts without a queue, for a hidden cursor or in a read-only field. cursorOn_ then
  // keeps the value restartBlink gave it.
  if (!t || !widget().props.showCursor || widget().props.readOnly) return;
  blinkTimer_ = t->start(widget().props.cursorBlinkInterval, [this] {
    // The id is cleared before rescheduling so stopBlink never cancels a timer that already fired.
    // Each tick schedules the next one.
    blinkTimer_ = 0;
    cursorOn_ = !cursorOn_;
    setState();
    scheduleBlink();
  });
}

// ---- keyboard

TextInputAction EditableTextState::inputAction() const {
  if (widget().props.textInputAction) return *widget().props.textInputAction;
  // Without an explicit action, a multi-line field inserts newlines and a single-line field is
  // done.
  return isMultiline() ? TextInputAction::newline : TextInputAction::done;
}

void EditableTextState::submit() {
  const TextInputAction action = inputAction();
  if (FocusManager* m = focus_->manager()) {
    // Focus moves for next and previous before onSubmitted runs.
    if (action == TextInputAction::next) m->traverse(TraversalDirection::next);
    if (action == TextInputAction::previous) m->traverse(TraversalDirection::previous);
  }
  if (widget().props.onSubmitted) widget().props.onSubmitted(value().text, action);
}

KeyEventResult EditableTextState::handleKey(const KeyEvent& event) {
  // Key releases are never handled here.
  if (event.type == KeyEventType::up) return KeyEventResult::ignored;
  const KeyModifiers& m = event.modifiers;
  const LogicalKey key = event.logicalKey;
  if (key == LogicalKey::enter() || key == LogicalKey::numpadEnter()) {
    // Enter with Control, Alt or Meta is left for others to handle.
    if (m.control || m.alt || m.meta) return KeyEventResult::ignored;
    // In a multi-line field, Enter inserts a newline unless another action was set, in which case
    // it submits.
    if (isMultiline() && inputAction() == TextInputAction::newline) {
      if (widget().props.readOnly) return KeyEventResult::ignored;
      insertText(QStringLiteral("\n"), TextEditKind::other);
    } else {
      submit();
    }
    return KeyEventResult::handled;
  }
  if (key == LogicalKey::escape() && menu_.isShowing()) {
    hideContextMenu();
    return KeyEventResult::handled;
  }
  // Typed text; Control or Alt alone make a command. AltGr arrives as
  // Control+Alt on Windows and still types.
  const bool commandHeld = m.meta || m.control != m.alt;
  // Read-only fields leave typed text unhandled.
  if (!event.character.empty() && !commandHeld && !widget().props.readOnly) {
    insertText(QString::fromStdString(event.character), TextEditKind::typing);
    return KeyEventResult::handled;
  }
  return KeyEventResult::ignored;
}

// ---- pointer

TextPosition EditableTextState::positionAt(Offset local) const {
  const RenderEditable* r = renderEditable();
  if (!r) return {value().selection.extentOffset};
  TextPosition p = r->positionForPoint(local);
  // Snapped so a click never lands inside a grapheme cluster. With no render object, the caret
  // offset is returned instead.
  p.offset = snapToGraphemeBoundary(value().text, p.offset);
  return p;
}

TextRange EditableTextState::unitAt(int offset, int clicks) const {
  const QString& text = value().text;
  // Words of an obscured text would tell where its spaces are.
  if (widget().props.obscureText) return {0, int(text.size())};
  // Three or more clicks take the paragraph and two take the word. Without a render object the
  // unit is empty at offset.
  if (clicks >= 3) return {paragraphStart(text, offset), paragraphEnd(text, offset)};
  if (const RenderEditable* r = renderEditable()) return r->paragraph().wordBoundary(offset);
  return {offset, offset};
}

void EditableTextState::pointerDown(const PointerEvent& event) {
  const EditableText::Props& p = widget().props;
  // Focus is requested even when interactive selection is off.
  if (focus_->canRequestFocus()) focus_->requestFocus();
  if (!p.enableInteractiveSelection) {
    if (p.onTap) p.onTap();
    return;
  }
  const TextPosition pos = positionAt(event.localPosition);
  const TextSelection sel = value().selection;
  if (event.buttons & kSecondaryButton) {
    // A right click outside the selection moves the caret there first.
    if (sel.isCollapsed() || pos.offset < sel.start() || pos.offset > sel.end())
      setSelection(TextSelection::collapsed(pos.offset, pos.affinity), SelectionChangedCause::tap);
    showContextMenu(event.position);
    return;
  }
  hideContextMenu();
  // Only non-secondary presses are counted as clicks.
  const int clicks = clicks_.press(event.localPosition, event.timeStamp);
  const bool shift = focus_->manager() && focus_->manager()->keyboard().isShiftPressed();
  // Moves are followed only for this pointer, which is reset on up and cancel.
  dragPointer_ = event.pointer;
  // Shift-click extends from the existing base. The drag origin collapses at that base so a
  // following drag keeps it.
  if (clicks == 1 && shift && sel.isValid()) {
    dragOrigin_ = {sel.baseOffset, sel.baseOffset};
    setSelection({sel.baseOffset, pos.offset, pos.affinity, false}, SelectionChangedCause::tap);
  } else if (clicks == 1) {
    dragOrigin_ = {pos.offset, pos.offset};
    setSelection(TextSelection::collapsed(pos.offset, pos.affinity), SelectionChangedCause::tap);
  } else {
    // A double or triple click selects the whole unit, which then becomes the drag origin.
    dragOrigin_ = unitAt(pos.offset, clicks);
    setSelection({dragOrigin_.start, dragOrigin_.end}, clicks == 2 ? SelectionChangedCause::doubleTap
                                                                   : SelectionChangedCause::tap);
  }
  if (p.onTap) p.onTap();
}

void EditableTextState::pointerMove(const PointerEvent& event) {
  // Moves from other pointers, hover moves and fields without interactive selection are ignored.
  if (event.pointer != dragPointer_ || !event.down || !widget().props.enableInteractiveSelection) return;
  const TextPosition pos = positionAt(event.localPosition);
  TextSelection next;
  if (clicks_.count() >= 2) {
    // Dragging after a double or triple click grows by whole words or paragraphs.
    const TextRange unit = unitAt(pos.offset, clicks_.count());
    // Growing backwards anchors at the origin's end. In "foo bar baz" with "bar" (4..7)
    // double-clicked, dragging into "foo" gives base 7 and extent 0.
    next = pos.offset < dragOrigin_.start ? TextSelection{dragOrigin_.end, unit.start}
                                          : TextSelection{dragOrigin_.start, unit.end};
  } else {
    next = {dragOrigin_.start, pos.offset, pos.affinity, false};
  }
  // Skipped when nothing changed, so a drag inside one unit commits nothing.
  if (next != value().selection) setSelection(next, SelectionChangedCause::drag);
}

// ---- display

TextSpan EditableTextState::displaySpan() const {
  const EditableText::Props& p = widget().props;
  const TextEditingValue& v = value();
  QString shown = v.text;
  if (p.obscureText) {
    // An empty obscuringCharacter falls back to a built-in mask character; otherwise only its
    // first character is used.
    const QChar mask = p.obscuringCharacter.isEmpty() ? QChar(0x2022) : p.obscuringCharacter.at(0);
    // With nothing revealed, revealEnd is -1 and every position is masked. Otherwise only the
    // revealed grapheme stays visible.
    const int revealEnd = revealedOffset_ >= 0 ? nextGraphemeBoundary(v.text, revealedOffset_) : -1;
    for (int i = 0; i < shown.size(); ++i)
      if (i < revealedOffset_ || i >= revealEnd) shown[i] = mask;
  }
  TextSpan root;
  // A single plain span is used when nothing is composing or when the composing range runs past
  // the shown text.
  if (!v.isComposing() || v.composing.end > shown.size()) {
    root.text = shown.toStdString();
    return root;
  }
  // The composing range is underlined.
  const TextRange c = v.composing;
  TextSpan before, composing, after;
  before.text = shown.left(c.start).toStdString();
  composing.text = shown.mid(c.start, c.end - c.start).toStdString();
  composing.style.decoration = TextDecoration::underline();
  after.text = shown.mid(c.end).toStdString();
  root.children = {std::move(before), std::move(composing), std::move(after)};
  return root;
}

WidgetRef EditableTextState::build(BuildContext& context) {
  const EditableText::Props& p = widget().props;
  const DefaultTextStyleData defaults = DefaultTextStyle::of(context);
  TextSpan span = displaySpan();
  span.style = defaults.style.merge(p.style);
  const bool focused = focus_->hasFocus();
  // Every build consumes revealPending_, but it is acted on only while the field has focus.
  const bool reveal = revealPending_ && focused;
  revealPending_ = false;
  // The caret shows only when the field is focused and editable, and its opacity follows the blink
  // state.
  WidgetRef editable = make<Editable>({
      .text = std::move(span),
      .paragraphStyle = {.textAlign = p.textAlign,
                         .textDirection = p.textDirection.value_or(Directionality::of(context)),
                         .textScale = MediaQuery::textScaleFactorOf(context),
                         .strut = p.strutStyle},
      .layout = {.minLines = p.minLines,
                 .maxLines = p.maxLines,
                 .expands = p.expands,
                 .textAlignVertical = p.textAlignVertical,
                 .scrollPadding = p.scrollPadding},
      .selection = value().selection,
      .selectionColor = p.selectionColor,
      .cursor = p.cursor,
      .showCursor = p.showCursor && focused && !p.readOnly,
      .cursorOpacity = cursorOn_ ? 1.0 : 0.0,
      .revealCaret = reveal,
  });
  // The field as assistive technology sees it: value, state, focus and
  // setting the text.
  const QString& text = value().text;
  SemanticsProperties semantics{
      .value = (p.obscureText ? p.obscuringCharacter.repeated(text.size()) : text).toStdString(),
      .textField = true,
      .obscured = p.obscureText,
      .multiline = isMultiline(),
      .focused = focused,
      .readOnly = p.readOnly,
      .onTap =
          [this] {
            if (focus_->canRequestFocus()) focus_->requestFocus();
          },
  };
  if (!p.readOnly) {
    // Setting text through assistive technology selects all and then inserts, so it commits twice:
    // once for the selection and once for the text.
    semantics.onSetText = [this](const std::string& next) {
      selectAll(SelectionChangedCause::keyboard);
      insertText(QString::fromStdString(next), TextEditKind::other);
    };
  }
  // The region only sets the text cursor and is not opaque. Pointer handling lives in the Listener
  // below it, whose up and cancel callbacks end a drag.
  WidgetRef pointer = make<MouseRegion>({
      .cursor = MouseCursor(SystemMouseCursor::text),
      .opaque = false,
      .child = make<Listener>({
          .onPointerDown = [this](const PointerEvent& e) { pointerDown(e); },
          .onPointerMove = [this](const PointerEvent& e) { pointerMove(e); },
          .onPointerUp = [this](const PointerEvent&) { dragPointer_ = -1; },
          .onPointerCancel = [this](const PointerEvent&) { dragPointer_ = -1; },
          .behavior = HitTestBehavior::opaque,
          .child = withSemantics(std::move(editable), semantics),
      }),
  });
  // Shortcuts and Actions sit above the Focus that carries this field's node and key handler, so
  // the bindings sit inside the field's own focus.
  WidgetRef keyboard = make<Actions>({
      .actions = actions(),
      .child = make<Shortcuts>({
          .shortcuts = defaultTextEditingShortcuts(p.platform.value_or(hostPlatform())),
          .child = make<Focus>({
              .focusNode = focus_,
              .autofocus = p.autofocus,
              .onKeyEvent = [this](FocusNode&, const KeyEvent& e) { return handleKey(e); },
              .debugLabel = "EditableText",
              .child = std::move(pointer),
          }),
      }),
  });
  return make<TapRegion>({
      .onTapOutside =
          [this](const PointerEvent& e) {
            // onTapOutside fires only while this field has focus.
            if (focus_->hasFocus() && widget().props.onTapOutside) widget().props.onTapOutside(e);
          },
      .child = make<OverlayPortal>({
          .controller = &menu_,
          .overlayChildBuilder = [this](BuildContext& overlayContext) -> WidgetRef {
            // The menu is built at overlay time from the current anchor and items, by the caller's
            // builder or the default one. A null menu shows nothing, and the layer dismisses it
            // through hideContextMenu.
            const TextContextMenuData data{.anchor = menuAnchor_, .items = contextMenuItems()};
            const auto& builder = widget().props.contextMenuBuilder;
            WidgetRef menu = builder ? builder(overlayContext, data) : defaultTextContextMenu(overlayContext, data);
            if (!menu) return nullptr;
            return textContextMenuLayer(menuAnchor_, std::move(menu), [this] { hideContextMenu(); });
          },
          .child = std::move(keyboard),
      }),
  });
}

}  // namespace ui
