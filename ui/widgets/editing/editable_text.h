// EditableText: the editing engine behind every text field. It shows a
// controller's text in a RenderEditable and edits it from the keyboard
// (typed characters, the text-editing intents and their desktop bindings),
// the mouse (click, double-click word, triple-click paragraph, drag,
// shift-click, right-click menu), the clipboard, input methods (pre-edit
// and commit) and its undo history. Decoration (borders, labels) belongs
// to the field around it. Next: text_editing_controller.h, render_editable.h.
#pragma once

#include "ui/focus/focus_node.h"
#include "ui/focus/text_input_client.h"
#include "ui/foundation/widget_options.h"
#include "ui/framework/state.h"
#include "ui/input/forward.h"
#include "ui/rendering/render_editable.h"
#include "ui/widgets/editing/click_counter.h"
#include "ui/widgets/editing/text_context_menu.h"
#include "ui/widgets/editing/text_editing_controller.h"
#include "ui/widgets/editing/text_editing_history.h"
#include "ui/widgets/editing/text_editing_intents.h"
#include "ui/widgets/editing/text_input_formatter.h"
#include "ui/widgets/navigation/overlay_portal.h"

#include <QColor>

#include <functional>
#include <memory>
#include <optional>

namespace ui {

struct PointerEvent;

// What Enter means in the field (reported with on-submitted).
enum class TextInputAction { done, go, search, send, next, previous, newline, none };
// What the input method is told to expect.
enum class TextInputType { text, multiline, number, phone, email, url, visiblePassword, name, address };

class EditableText final : public StatefulWidget {
 public:
  struct Props {
    // Owned by the caller and outliving the widget when given; otherwise
    // the widget owns its own.
    TextEditingController* controller = nullptr;
    FocusNode* focusNode = nullptr;
    TextStyle style = {};
    std::optional<StrutStyle> strutStyle = {};
    TextAlign textAlign = TextAlign::start;
    std::optional<TextDirection> textDirection = {};
    // -1 top, 0 centre, 1 bottom.
    double textAlignVertical = -1;
    std::optional<int> maxLines = 1;  // none: grows without limit
    std::optional<int> minLines = {};
    bool expands = false;
    bool obscureText = false;
    QString obscuringCharacter = QStringLiteral("\u2022");
    bool readOnly = false;
    bool autofocus = false;
    // In characters; typing and pastes are cut to fit.
    std::optional<int> maxLength = {};
    std::vector<TextInputFormatterRef> inputFormatters = {};
    TextCapitalization textCapitalization = TextCapitalization::none;
    TextInputType keyboardType = TextInputType::text;
    std::optional<TextInputAction> textInputAction = {};
    bool showCursor = true;
    EditableCursorStyle cursor = {};
    // Half the blink period: the caret is on, then off, this long each.
    Duration cursorBlinkInterval = std::chrono::milliseconds(500);
    QColor selectionColor = QColor(0x33, 0x99, 0xFF, 0x66);
    EdgeInsets scrollPadding = EdgeInsets::all(20);
    bool enableInteractiveSelection = true;
    // Which desktop key bindings apply; the build platform's when unset.
    std::optional<TargetPlatform> platform = {};
    std::function<void(const QString&)> onChanged = {};
    std::function<void(const QString&, TextInputAction)> onSubmitted = {};
    std::function<void(const TextSelection&, SelectionChangedCause)> onSelectionChanged = {};
    std::function<void()> onTap = {};
    std::function<void(const PointerEvent&)> onTapOutside = {};
    // The right-click menu; defaultTextContextMenu when unset. A builder
    // returning null shows none.
    TextContextMenuBuilder contextMenuBuilder = {};
    Key key = {};
  };
  explicit EditableText(Props p) : StatefulWidget(p.key), props(std::move(p)) {}
  std::unique_ptr<StateBase> createState() const override;
  const Props props;
};

class EditableTextState final : public State<EditableText>, public TextInputClient {
 public:
  EditableTextState();
  ~EditableTextState() override;
  void initState() override;
  void didUpdateWidget(const EditableText& old) override;
  void dispose() override;
  WidgetRef build(BuildContext& context) override;

  TextEditingController& controller() const { return *controller_; }
  const TextEditingValue& value() const { return controller_->value(); }
  FocusNode& focusNode() const { return *focus_; }
  // Whether the caret is drawn at this moment of its blink.
  bool cursorCurrentlyVisible() const { return cursorOn_; }
  bool isContextMenuShowing() const { return menu_.isShowing(); }
  RenderEditable* renderEditable() const;

  // ---- editing, as the user does it
  // Replaces the selection with `text` (typing, paste, commit) after the
  // formatters and the length limit.
  void insertText(const QString& text, TextEditKind kind = TextEditKind::typing);
  void setSelection(TextSelection selection, SelectionChangedCause cause);
  void selectAll(SelectionChangedCause cause);
  // Copies the selection (never from obscured text); with `cut` removes it.
  void copySelection(bool cut);
  void paste();
  void undo();
  void redo();
  void showContextMenu(Offset globalPosition);
  void hideContextMenu();

  // ---- TextInputClient
  void inputMethodEvent(const QInputMethodEvent& event) override;
  QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;

  // ---- intents (text_editing_intents.h)
  void moveSelection(const MoveSelectionIntent& intent);
  void moveSelectionVertically(const MoveSelectionVerticallyIntent& intent);
  void deleteText(const DeleteTextIntent& intent);

 private:
  void attachController(TextEditingController* controller);
  void controllerChanged();
  void focusChanged();
  // Takes `next` as the new value: formatters when the text changed, undo
  // history, callbacks, caret reveal and blink restart.
  enum class Formatting { apply, skip };
  void commitValue(TextEditingValue next, TextEditKind kind, std::optional<SelectionChangedCause> cause,
                   Formatting formatting = Formatting::apply);
  // The text shown: obscured (but for a just-typed character) and with the
  // composing range underlined.
  TextSpan displaySpan() const;
  std::vector<TextInputFormatterRef> effectiveFormatters() const;
  bool isMultiline() const { return widget().props.maxLines != 1; }
  TextInputAction inputAction() const;
  KeyEventResult handleKey(const KeyEvent& event);
  void submit();
  // Pointer selection, in the editable's local coordinates.
  void pointerDown(const PointerEvent& event);
  void pointerMove(const PointerEvent& event);
  TextPosition positionAt(Offset local) const;
  // The range a double or triple click at `offset` selects.
  TextRange unitAt(int offset, int clicks) const;
  // Caret blink on the view's timers: restart shows the caret for a full
  // interval (after typing, the caret stays solid).
  void restartBlink();
  void stopBlink();
  void scheduleBlink();
  void hideRevealedCharacter();
  TimerQueue* timers() const;
  std::vector<ContextMenuButtonItem> contextMenuItems();
  std::map<std::type_index, Action> actions();

  std::unique_ptr<TextEditingController> ownController_;
  TextEditingController* controller_ = nullptr;
  ListenerId controllerListener_ = 0;
  std::unique_ptr<FocusNode> ownFocus_;
  FocusNode* focus_ = nullptr;
  ListenerId focusListener_ = 0;
  bool hadFocus_ = false;
  TextEditingHistory history_;
  // Set while this state changes the controller itself.
  bool applying_ = false;
  bool cursorOn_ = true;
  mutable TimerQueue* timers_ = nullptr;
  int blinkTimer_ = 0;
  // An obscured field shows the character just typed for a moment.
  int revealedOffset_ = -1;
  int revealTimer_ = 0;
  // Mouse selection: clicks so far and the range the first press selected
  // (a word or paragraph for double and triple clicks).
  ClickCounter clicks_;
  TextRange dragOrigin_;
  int dragPointer_ = -1;
  std::optional<double> verticalX_;  // kept across Up/Down moves
  OverlayPortalController menu_;
  Offset menuAnchor_;
  // The next build scrolls the caret into view.
  bool revealPending_ = false;
};

}  // namespace ui
