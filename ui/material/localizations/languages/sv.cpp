// The built-in texts in Swedish.
#include "ui/material/localizations/languages/languages.h"

namespace ui::material {

// The Swedish table, chosen when a locale's language is QLocale::Swedish. Its script stays
// AnyScript, so it serves Swedish in every script. MaterialLocalizations stores a pointer to this
// static object and builds QString values from its fields on each accessor call. The close and
// dismiss entries share one word. Fields appear in declaration order, as designated initializers
// require, and none is left nullptr.
const LocalizedStrings kSwedishStrings{
    .language = QLocale::Swedish,
    .ok = "OK",
    .cancel = "Avbryt",
    .close = "Stäng",
    .back = "Tillbaka",
    .openNavigationMenu = "Öppna navigeringsmenyn",
    .showMenu = "Visa meny",
    .deleteLabel = "Radera",
    .clear = "Rensa",
    .search = "Sök",
    .more = "Mer",
    .nextPage = "Nästa sida",
    .previousPage = "Föregående sida",
    .nextMonth = "Nästa månad",
    .previousMonth = "Föregående månad",
    .save = "Spara",
    .dismiss = "Stäng",
    .continueLabel = "Fortsätt",
    .collapse = "Komprimera",
    .expand = "Utöka",
    .cut = "Klipp ut",
    .copy = "Kopiera",
    .paste = "Klistra in",
    .selectAll = "Markera allt",
    .lookUp = "Slå upp",
    .searchWeb = "Sök på webben",
    .share = "Dela",
    .dialog = "Dialogruta",
    .alert = "Varning",
    .navigationMenu = "Navigeringsmeny",
    .popupMenu = "Popup-meny",
    .bottomSheet = "Ark längst ned",
    .scrim = "Scrim",
    .selectDate = "Välj datum",
    .selectTime = "Välj tid",
    .enterTime = "Ange tid",
    .enterDate = "Ange datum",
    .invalidFormat = "Ogiltigt format.",
    .outOfRange = "Utanför intervallet.",
    .today = "I dag",
};

}  // namespace ui::material
