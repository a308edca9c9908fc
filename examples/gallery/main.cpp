// The toolkit gallery: one page laid out with the core primitives (flex,
// stack, wrap, transforms, clips, decorations, opacity, shapes) and an
// interactive corner (click, hover, drag, type, and what animates on a click). Writes a PNG
// (default gallery.png, or the path given) and, with --window, also shows the
// page in a real window. --material shows the material and iOS-style
// components instead (light and dark, two seed colours).
#include "material_page.h"
#include "playground.h"
#include "ui/foundation/debug_print.h"
#include "ui/hosts/test_host.h"
#include "ui/hosts/window_host.h"
#include "ui/widgets/effects/clip_oval.h"
#include "ui/widgets/effects/clip_rrect.h"
#include "ui/widgets/effects/colored_box.h"
#include "ui/widgets/effects/opacity.h"
#include "ui/widgets/effects/physical_shape.h"
#include "ui/widgets/effects/transform.h"
#include "ui/widgets/layout/center.h"
#include "ui/widgets/layout/container.h"
#include "ui/widgets/layout/flex.h"
#include "ui/widgets/layout/flexible.h"
#include "ui/widgets/layout/padding.h"
#include "ui/widgets/layout/positioned.h"
#include "ui/widgets/layout/rotated_box.h"
#include "ui/widgets/layout/sized_box.h"
#include "ui/widgets/layout/stack.h"
#include "ui/widgets/layout/wrap.h"
#include "ui/widgets/scopes/app_root.h"
#include "ui/widgets/text/text.h"
#include "ui/text/font_registry.h"

#include <QGuiApplication>
#include <QImage>

#include <numbers>
#include <string>

using namespace ui;

namespace {

// Every text on the page goes through this helper: a default of 14 px in a dark grey at weight
// 400, each overridable.
WidgetRef label(const std::string& s, double size = 14, Color color = Color(0xFF202124), int weight = 400) {
  return make<Text>({.data = s, .style = {.color = color, .fontSize = size, .fontWeight = weight}});
}

// A small grey title above its body, 8 px apart, aligned to the start edge.
WidgetRef section(const std::string& title, WidgetRef body) {
  return make<Column>({.crossAxisAlignment = CrossAxisAlignment::start,
                       .spacing = 8,
                       .children = {label(title, 13, Color(0xFF5F6368), 600), body}});
}

// A pill-shaped label: rounded with radius 16 and padded 12 by 6 around white text.
WidgetRef swatch(Color c, const std::string& text) {
  return make<Container>({.padding = EdgeInsets::symmetric(12, 6),
                          .decoration = BoxDecoration{.color = c, .borderRadius = BorderRadius::circular(16)},
                          .child = label(text, 12, Color::white(), 500)});
}

// A white card with a border and a drop shadow, 180 by 110 px unless the caller passes another
// size.
WidgetRef card(WidgetRef child, double width = 180, double height = 110) {
  return make<Container>({
      .padding = EdgeInsets::all(12),
      .decoration = BoxDecoration{.color = Color::white(),
                                  .border = Border::all({.color = Color(0xFFDADCE0), .width = 1}),
                                  .borderRadius = BorderRadius::circular(12),
                                  .boxShadow = {{.color = Color(0x33000000), .offset = {0, 4}, .blurRadius = 12}}},
      .width = width,
      .height = height,
      .child = child,
  });
}

// Builds the core primitives page; main uses it unless --material is given.
WidgetRef page() {
  const Gradient sunrise{.colors = {Color(0xFFFF8A65), Color(0xFFFFD54F), Color(0xFF81C784)}};
  const Gradient radial{.kind = Gradient::Kind::radial, .colors = {Color(0xFF42A5F5), Color(0xFF0D47A1)}};
  const Gradient sweep{.kind = Gradient::Kind::sweep,
                       .colors = {Color(0xFFE91E63), Color(0xFF9C27B0), Color(0xFF3F51B5), Color(0xFFE91E63)}};
  // A small perspective term in the matrix's bottom row, combined with a rotation of -0.5 rad
  // about Y, so the card appears turned away in depth.
  Matrix4 tilt;
  tilt.setEntry(3, 0, 0.0015);
  tilt = tilt * Matrix4::rotationY(-0.5);

  // One 26 px strip per MainAxisAlignment. It holds three swatches, and the first is labelled with
  // the alignment's name.
  auto flexRow = [](MainAxisAlignment a, const std::string& name) {
    return make<Container>({
        .color = Color(0xFFF1F3F4),
        .height = 26,
        .child = make<Row>({.mainAxisAlignment = a,
                            .children = {swatch(Color(0xFF1A73E8), name), swatch(Color(0xFF34A853), "b"),
                                         swatch(Color(0xFFEA4335), "c")}}),
    });
  };

  // Everything sits in a 24 px padded Column with stretched children, 20 px apart.
  auto content = make<Padding>({
      .padding = EdgeInsets::all(24),
      .child = make<Column>({
          .crossAxisAlignment = CrossAxisAlignment::stretch,
          .spacing = 20,
          .children = {
              make<Row>({.crossAxisAlignment = CrossAxisAlignment::baseline,
                         .spacing = 12,
                         .children = {label("Ombex toolkit", 30, Color(0xFF202124), 700),
                                      label("core primitives gallery", 14, Color(0xFF5F6368))}}),
              section("Interactive: click, hover, drag, type; a click animates", playground()),
              section("Flex: main-axis alignment",
                      make<Column>({.spacing = 6,
                                    .children = {flexRow(MainAxisAlignment::start, "start"),
                                                 flexRow(MainAxisAlignment::center, "center"),
                                                 flexRow(MainAxisAlignment::spaceBetween, "between"),
                                                 flexRow(MainAxisAlignment::spaceEvenly, "evenly")}})),
              make<Row>({.crossAxisAlignment = CrossAxisAlignment::start, .spacing = 20, .children = {
                  section("Decorations", make<Row>({.spacing = 12, .children = {
                      card(label("Colour + border + shadow")),
                      make<Container>({.decoration = BoxDecoration{.gradient = sunrise, .borderRadius = BorderRadius::circular(12)},
                                       .width = 110.0, .height = 110.0}),
                      make<Container>({.decoration = BoxDecoration{.gradient = radial, .shape = BoxShape::circle},
                                       .width = 110.0, .height = 110.0}),
                      make<Container>({.decoration = BoxDecoration{.gradient = sweep, .shape = BoxShape::circle},
                                       .width = 110.0, .height = 110.0}),
                  }})),
                  section("Stack + Positioned", make<SizedBox>({.width = 200.0, .height = 120.0, .child = make<Stack>({.children = {
                      Positioned::fill(make<ColoredBox>({.color = Color(0xFFE8F0FE)})),
                      make<Positioned>({.left = 10.0, .top = 10.0, .child = swatch(Color(0xFF1A73E8), "top-left")}),
                      make<Positioned>({.right = 10.0, .bottom = 10.0, .child = swatch(Color(0xFFEA4335), "bottom-right")}),
                      make<Positioned>({.left = 40.0, .top = 50.0, .right = 40.0, .height = 20.0,
                                        .child = make<ColoredBox>({.color = Color(0x8034A853)})}),
                  }})})),
              }}),
              make<Row>({.crossAxisAlignment = CrossAxisAlignment::start, .spacing = 20, .children = {
                  section("Transforms", make<Row>({.spacing = 24, .children = {
                      Transform::rotate(std::numbers::pi / 12, card(label("rotated 15°"), 120, 70)),
                      make<Transform>({.transform = tilt, .alignment = Alignment::center(),
                                       .child = card(label("perspective"), 120, 70)}),
                      make<RotatedBox>({.quarterTurns = 1, .child = swatch(Color(0xFF9C27B0), "quarter turn")}),
                  }})),
                  section("Clips, opacity, physical shape", make<Row>({.spacing = 16, .children = {
                      make<ClipOval>({.child = make<Container>({.decoration = BoxDecoration{.gradient = sunrise}, .width = 80.0, .height = 80.0})}),
                      make<ClipRRect>({.borderRadius = BorderRadius::circular(20),
                                       .child = make<Container>({.decoration = BoxDecoration{.gradient = radial}, .width = 80.0, .height = 80.0})}),
                      make<Opacity>({.opacity = 0.4, .child = make<Container>({.color = Color(0xFF1A73E8), .width = 80.0, .height = 80.0})}),
                      make<PhysicalShape>({.shape = ShapeBorder::roundedRectangle(BorderRadius::circular(16)),
                                           .elevation = 8, .color = Color(0xFFFFFFFF), .clipBehavior = Clip::antiAlias,
                                           .child = make<SizedBox>({.width = 80.0, .height = 80.0, .child = make<Center>({.child = label("elev 8")})})}),
                  }})),
                  make<Expanded>({.child = section("Wrap", make<Wrap>({.spacing = 8, .runSpacing = 8, .children = [] {
                      // Twelve names over four colours, with name k taking colour k mod 4: alpha,
                      // epsilon and iota share the first colour.
                      WidgetList chips;
                      const char* names[] = {"alpha", "beta", "gamma", "delta", "epsilon", "zeta", "eta", "theta", "iota", "kappa", "lambda", "mu"};
                      const Color colors[] = {Color(0xFF1A73E8), Color(0xFF34A853), Color(0xFFFBBC04), Color(0xFFEA4335)};
                      int i = 0;
                      for (const char* n : names) chips.push_back(swatch(colors[i++ % 4], n));
                      return chips;
                  }()}))}),
              }}),
          },
      }),
  });
  // The page background colour matches the colour main passes to render.
  return make<AppRoot>({.title = "gallery", .color = Color(0xFFFAFAFA), .child = content});
}

}  // namespace

// Any argument that is not --window, --material or --ratio=N becomes the output path, so the last
// such argument wins. For example, --ratio=2 gives ratio 2.0.
int main(int argc, char** argv) {
  bool window = false;
  bool material = false;
  std::string out = "gallery.png";
  double ratio = 1.0;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--window") window = true;
    else if (a == "--material") material = true;
    else if (a.rfind("--ratio=", 0) == 0) ratio = std::stod(a.substr(8));
    else out = a;
  }
  // Without --window, an unset platform plugin is set to offscreen, so the PNG can be written with
  // no display. This has to happen before QGuiApplication is constructed, because that is when the
  // platform is chosen.
  if (!window && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // The application object is created before fonts are loaded and before any host is made.
  QGuiApplication app(argc, argv);

  // The material page's icons: the fonts `./dev setup` fetched.
  FontRegistry::instance().loadIconFonts(QStringLiteral("third_party/fonts"));
  // ratio scales the rendered image; for example, ratio 2 would give a 2560 by 1600 PNG from a
  // 1280 by 800 layout.
  TestHost host({1280, 800}, ratio);
  host.pumpWidget(material ? materialGalleryPage() : page());
  // Focus goes to an autofocused field after the first frame: the next
  // frame shows its caret.
  host.pump();
  // Rendered over the same light grey the page uses as its background.
  const QImage image = host.render(QColor(0xFA, 0xFA, 0xFA));
  // QImage picks the file format from the extension of out. If saving fails, the program prints a
  // message and exits with status 1.
  if (!image.save(QString::fromStdString(out))) {
    printLine("could not write " + out);
    return 1;
  }
  printLine("wrote " + out);
  // Without --window, the program ends once the PNG is written.
  if (!window) return 0;

  // The window gets its own host and a newly built page, separate from the offscreen one above.
  WindowHost host2;
  host2.setTitle(QStringLiteral("Ombex gallery"));
  host2.resize(1280, 800);
  host2.setWidget(material ? materialGalleryPage() : page());
  // Closing the window quits the event loop, which ends app.exec().
  host2.setOnCloseRequested([] {
    QGuiApplication::quit();
    return true;
  });
  host2.show();
  // Runs the event loop until the window's close callback calls quit.
  return app.exec();
}
