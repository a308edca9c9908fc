// The built-in texts in German.
#include "ui/material/localizations/languages/languages.h"

namespace ui::material {

// These designated initializers must follow the declaration order of LocalizedStrings, and any
// member missing from the list falls back to its default. Two keys may hold the same text:
// .deleteLabel and .clear share one string here, as do .close and .dismiss, so code cannot tell
// keys apart by their text. As a namespace-scope const, this object has internal linkage unless an
// extern declaration of it is in scope.
const LocalizedStrings kGermanStrings{
    .language = QLocale::German,
    .ok = "OK",
    .cancel = "Abbrechen",
    .close = "Schließen",
    .back = "Zurück",
    .openNavigationMenu = "Navigationsmenü öffnen",
    .showMenu = "Menü anzeigen",
    .deleteLabel = "Löschen",
    .clear = "Löschen",
    .search = "Suchen",
    .more = "Mehr",
    .nextPage = "Nächste Seite",
    .previousPage = "Vorherige Seite",
    .nextMonth = "Nächster Monat",
    .previousMonth = "Vorheriger Monat",
    .save = "Speichern",
    .dismiss = "Schließen",
    .continueLabel = "Weiter",
    .collapse = "Minimieren",
    .expand = "Maximieren",
    .cut = "Ausschneiden",
    .copy = "Kopieren",
    .paste = "Einsetzen",
    .selectAll = "Alle auswählen",
    .lookUp = "Nachschlagen",
    .searchWeb = "Im Web suchen",
    .share = "Teilen",
    .dialog = "Dialogfeld",
    .alert = "Benachrichtigung",
    .navigationMenu = "Navigationsmenü",
    .popupMenu = "Pop-up-Menü",
    .bottomSheet = "Ansicht am unteren Rand",
    .scrim = "Gitter",
    .selectDate = "Datum auswählen",
    .selectTime = "Uhrzeit auswählen",
    .enterTime = "Uhrzeit eingeben",
    .enterDate = "Datum eingeben",
    .invalidFormat = "Ungültiges Format.",
    .outOfRange = "Außerhalb des Zeitraums.",
    .today = "Heute",
};

}  // namespace ui::material
