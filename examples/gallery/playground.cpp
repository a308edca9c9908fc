/*
 * Builds the gallery's interactive page as one stateful widget whose state fields hold everything
 * that changes: click count, hover and press flags, the drag square's position, the text field's
 * controller and a shown flag. Gesture and mouse callbacks change these fields only inside
 * setState, which runs build again with the new values. The animated widgets each receive a new
 * target value on every build and animate towards it. A completed tap bumps the count and flips
 * the shown flag, so the button label, badge, fade, cross fade and growing panel all change
 * together.
 */
#include "playground.h"

#include "ui/widgets/animation/animated_container.h"
#include "ui/widgets/animation/animated_cross_fade.h"
#include "ui/widgets/animation/animated_opacity.h"
#include "ui/widgets/animation/animated_size.h"
#include "ui/widgets/animation/animated_switcher.h"
#include "ui/widgets/editing/editable_text.h"
#include "ui/widgets/effects/colored_box.h"
#include "ui/widgets/input/gesture_detector.h"
#include "ui/widgets/input/mouse_region.h"
#include "ui/widgets/layout/container.h"
#include "ui/widgets/layout/flex.h"
#include "ui/widgets/layout/positioned.h"
#include "ui/widgets/layout/sized_box.h"
#include "ui/widgets/layout/stack.h"
#include "ui/widgets/text/text.h"

#include <algorithm>
#include <string>

using namespace ui;

namespace {

using std::chrono::milliseconds;

// Every label on the page is made here: 14 point text, dark by default, with the colour
// overridable for labels on coloured backgrounds.
WidgetRef text(const std::string& s, Color color = Color(0xFF202124)) {
  return make<Text>({.data = s, .style = {.color = color, .fontSize = 14}});
}

// Takes no props; all mutable values live in PlaygroundState, which createState makes.
class Playground final : public StatefulWidget {
 public:
  struct Props {};
  explicit Playground(Props) {}
  std::unique_ptr<StateBase> createState() const override;
};

class PlaygroundState final : public State<Playground> {
  // Shown in the button label and used as the badge's key, so each new count is a different child
  // to the AnimatedSwitcher.
  int clicks_ = 0;
  // hovered_ and pressed_ together pick the button colour in build.
  bool hovered_ = false;
  bool pressed_ = false;
  // Top-left corner of the drag square inside the drag area, kept within 0..200 horizontally and
  // 0..60 vertically by onPanUpdate.
  Offset box_ = {20, 20};
  // True between pan start and pan end; it switches the cursor to grabbing and the square from
  // green to red.
  bool dragging_ = false;
  // Kept in the state rather than made in build, so typed text persists across rebuilds; the
  // EditableText is handed its address.
  TextEditingController fieldText_{QStringLiteral("type here: caf\u00e9 \U0001F600")};
  // Flipped on each completed tap; it drives the fading panel, the cross fade and the growing
  // panel's text.
  bool shown_ = true;

  WidgetRef build(BuildContext&) override {
    // Press outranks hover: while pressed the darkest blue is used even if the pointer is also
    // over the button, and with neither flag the base blue.
    const Color buttonColor = pressed_ ? Color(0xFF0B57D0) : hovered_ ? Color(0xFF4285F4) : Color(0xFF1A73E8);
    // A tap sets pressed_ on tap down; a completed tap clears it, increments clicks_ and flips
    // shown_, while a cancelled tap only clears it. The AnimatedContainer eases the colour change
    // over 150 ms.
    auto button = make<MouseRegion>({
        .onEnter = [this](const PointerEvent&) { setState([&] { hovered_ = true; }); },
        .onExit = [this](const PointerEvent&) { setState([&] { hovered_ = false; }); },
        .cursor = SystemMouseCursor::click,
        .child = make<GestureDetector>({
            .onTapDown = [this](const TapDownDetails&) { setState([&] { pressed_ = true; }); },
            .onTap = [this] { setState([&] { ++clicks_; pressed_ = false; shown_ = !shown_; }); },
            .onTapCancel = [this] { setState([&] { pressed_ = false; }); },
            .child = make<AnimatedContainer>({
                .alignment = Alignment::center(),
                .decoration = BoxDecoration{.color = buttonColor, .borderRadius = BorderRadius::circular(20)},
                .width = 160.0,
                .height = 40.0,
                .animation = {milliseconds(150), Curves::easeOut},
                .child = text("clicked " + std::to_string(clicks_) + " times", Color(0xFFFFFFFF)),
            }),
        }),
    });
    // The area is 260 by 120 and the square 60 by 60, so the clamp limits 200 (260 - 60) and 60
    // (120 - 60) keep the square fully inside.
    auto dragArea = make<SizedBox>({
        .width = 260.0,
        .height = 120.0,
        .child = make<Stack>({.children = {
            Positioned::fill(make<ColoredBox>({.color = Color(0xFFE8F0FE)})),
            make<Positioned>({
                .left = box_.dx,
                .top = box_.dy,
                .child = make<MouseRegion>({
                    .cursor = dragging_ ? SystemMouseCursor::grabbing : SystemMouseCursor::grab,
                    .child = make<GestureDetector>({
                        .onPanStart = [this](const DragStartDetails&) { setState([&] { dragging_ = true; }); },
                        .onPanUpdate = [this](const DragUpdateDetails& d) {
                          setState([&] {
                            // Each update adds the pointer's delta and clamps; for example the
                            // square at (190, 20) moved by (25, -30) ends at (200, 0), not (215,
                            // -10).
                            box_ = {std::clamp(box_.dx + d.delta.dx, 0.0, 200.0), std::clamp(box_.dy + d.delta.dy, 0.0, 60.0)};
                          });
                        },
                        .onPanEnd = [this](const DragEndDetails&) { setState([&] { dragging_ = false; }); },
                        .child = make<Container>({.alignment = Alignment::center(),
                                                  .color = dragging_ ? Color(0xFFEA4335) : Color(0xFF34A853),
                                                  .width = 60.0,
                                                  .height = 60.0,
                                                  .child = text("drag", Color(0xFFFFFFFF))}),
                    }),
                }),
            }),
        }}),
    });
    // A real text field: caret, selection, clipboard, undo and input methods.
    auto field = make<Container>({
        .alignment = Alignment::centerLeft(),
        .padding = EdgeInsets::symmetric(10, 0),
        .decoration = BoxDecoration{.color = Color(0xFFFFFFFF),
                                    .border = Border::all({.color = Color(0xFF1A73E8), .width = 1.0}),
                                    .borderRadius = BorderRadius::circular(6)},
        .width = 260.0,
        .height = 40.0,
        .child = make<EditableText>({
            .controller = &fieldText_,
            .style = {.color = Color(0xFF202124), .fontSize = 14},
            .autofocus = true,
            .cursor = {.color = QColor(0x1A, 0x73, 0xE8), .width = 2, .radius = 1},
            .selectionColor = QColor(0x1A, 0x73, 0xE8, 0x55),
        }),
    });
    // Fades to 0.15 rather than 0, so the panel stays faintly visible while hidden.
    auto fading = make<AnimatedOpacity>({
        .opacity = shown_ ? 1.0 : 0.15,
        .animation = {milliseconds(400), Curves::fastOutSlowIn},
        .child = make<Container>({.alignment = Alignment::center(),
                                  .color = Color(0xFFFBBC04),
                                  .width = 120.0,
                                  .height = 40.0,
                                  .child = text("fades on click")}),
    });
    // A new badge per click: the old one shrinks away as the new one grows in.
    auto badge = make<AnimatedSwitcher>({
        .child = make<Container>({.alignment = Alignment::center(),
                                  .decoration = BoxDecoration{.color = Color(0xFF9C27B0), .shape = BoxShape::circle},
                                  .width = 40.0,
                                  .height = 40.0,
                                  .child = text(std::to_string(clicks_), Color(0xFFFFFFFF)),
                                  .key = ValueKey(clicks_)}),
        .duration = milliseconds(300),
        .switchInCurve = Curves::easeOutBack,
        .transitionBuilder = AnimatedSwitcher::scaleTransition,
    });
    // Switches between a 40 by 40 green circle and an 80 by 40 red rounded rectangle, aligned left
    // so the change in width grows to the right.
    auto shapes = make<AnimatedCrossFade>({
        .firstChild = make<Container>({.decoration = BoxDecoration{.color = Color(0xFF34A853), .shape = BoxShape::circle},
                                       .width = 40.0,
                                       .height = 40.0}),
        .secondChild = make<Container>({.decoration = BoxDecoration{.color = Color(0xFFEA4335),
                                                                    .borderRadius = BorderRadius::circular(8)},
                                        .width = 80.0,
                                        .height = 40.0}),
        .crossFadeState = shown_ ? CrossFadeState::showFirst : CrossFadeState::showSecond,
        .duration = milliseconds(400),
        .alignment = Alignment::centerLeft(),
    });
    // The child's text changes length when shown_ flips, and AnimatedSize animates the panel's
    // size to the new text's over 300 ms.
    auto growing = make<AnimatedSize>({
        .alignment = Alignment::centerLeft(),
        .animation = {milliseconds(300), Curves::easeInOut},
        .child = make<Container>({.padding = EdgeInsets::symmetric(12, 6),
                                  .color = Color(0xFFE8F0FE),
                                  .child = text(shown_ ? "size follows" : "size follows the child's text")}),
    });
    // Three columns side by side: button over fading panel, the drag area, then the field over the
    // badge and shapes row over the growing panel.
    return make<Row>({.crossAxisAlignment = CrossAxisAlignment::start,
                      .spacing = 20,
                      .children = {make<Column>({.crossAxisAlignment = CrossAxisAlignment::start,
                                                 .spacing = 12,
                                                 .children = {button, fading}}),
                                   dragArea,
                                   make<Column>({.crossAxisAlignment = CrossAxisAlignment::start,
                                                 .spacing = 12,
                                                 .children = {field,
                                                              make<Row>({.spacing = 12, .children = {badge, shapes}}),
                                                              growing}})}});
  }
};

// Each call gives a fresh state with its initial values.
std::unique_ptr<StateBase> Playground::createState() const { return std::make_unique<PlaygroundState>(); }

}  // namespace

// The only entry point outside the anonymous namespace; the page is created with empty props.
WidgetRef playground() { return make<Playground>({}); }
