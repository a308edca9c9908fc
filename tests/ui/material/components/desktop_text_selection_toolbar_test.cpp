/*
 * Drives an editable field inside an overlay, under German localizations, through the material
 * context menu. The test gives the field focus, selects by keyboard and opens the menu at a point.
 * It then finds the Copy and Cut items by their German labels, taps Copy, and checks both the
 * system clipboard and that the menu has closed. Each of focus, selection, opening and tapping is
 * followed by a pump, so that the next step sees the rebuilt tree.
 */
#include "ui/material/components/desktop_text_selection_toolbar.h"

#include "ui/hosts/test_host.h"
#include "ui/material/localizations/localizations.h"
#include "ui/material/theme/theme.h"
#include "ui/widgets/editing/editable_text.h"
#include "ui/widgets/layout/align.h"
#include "ui/widgets/layout/sized_box.h"
#include "ui/widgets/navigation/overlay.h"

#include <QClipboard>
#include <QGuiApplication>

#include <gtest/gtest.h>

namespace ui::material {
namespace {

// The field's right-click menu in German: the material menu shows the
// localised labels, and its items act on the field.
TEST(MaterialTextContextMenu, ShowsLocalisedItemsThatActOnTheField) {
  // Outlives the host, which disposes the field listening to it.
  TextEditingController controller("Hallo Welt");
  // The menu opens in an overlay, so the field is placed in an Overlay entry rather than directly
  // under the host.
  TestHost host({400, 300});
  auto field = make<Align>({.alignment = Alignment::topLeft(),
                            .child = make<SizedBox>({.width = 300.0,
                                                     .child = make<EditableText>({
                                                         .controller = &controller,
                                                         .style = {.fontSize = 20},
                                                         .contextMenuBuilder = materialTextContextMenu,
                                                     })})});
  // The builder captures the field by value and returns the same widget on every build of the
  // entry.
  auto page = OverlayEntry::create({.builder = [field](BuildContext&) -> WidgetRef { return field; }});
  host.pumpWidget(make<Localizations>(
      {.locale = QLocale(QLocale::German, QLocale::Germany),
       .child = make<Theme>({.data = std::make_shared<const ThemeData>(ThemeData::create({})),
                             .child = make<Overlay>({.initialEntries = {page}})})}));
  auto& state = host.state<EditableTextState>(Finder::byType<EditableText>());
  state.focusNode().requestFocus();
  // Characters 0 to 5 of "Hallo Welt" are "Hallo", which the clipboard check below expects.
  state.setSelection({0, 5}, SelectionChangedCause::keyboard);
  host.pump();
  // The point is local to the field, near its top-left, and says where the menu is anchored.
  state.showContextMenu({20, 10});
  host.pump();
  // The labels come from the same localizations class the menu uses, so the test need not spell
  // out the German words.
  const MaterialLocalizations german(QLocale(QLocale::German, QLocale::Germany));
  // An assertion rather than an expectation, because the tap further down needs the Copy item to
  // exist.
  ASSERT_TRUE(host.exists(Finder::byText(german.copyButtonLabel().toStdString())));
  EXPECT_TRUE(host.exists(Finder::byText(german.cutButtonLabel().toStdString())));
  // Guards against the menu falling back to English, in which case the lookups above would pass
  // without proving any localisation.
  EXPECT_NE(german.copyButtonLabel(), "Copy");
  host.tap(Finder::byText(german.copyButtonLabel().toStdString()));
  host.pump();
  // The clipboard is the application-wide one, so this checks that the copy reached the system and
  // not just internal state.
  EXPECT_EQ(QGuiApplication::clipboard()->text(), "Hallo");
  EXPECT_FALSE(state.isContextMenuShowing());
}

}  // namespace
}  // namespace ui::material
