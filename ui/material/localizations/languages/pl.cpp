// The built-in texts in Polish.
#include "ui/material/localizations/languages/languages.h"

namespace ui::material {

// Polish texts for component labels, tooltips and picker titles. stringsForLocale matches the
// language field against QLocale::language(). With no script given, this is the general Polish
// table, used for any script. The pointer MaterialLocalizations keeps stays valid because the
// object has static storage. All fields are set, in the struct's order as designated initializers
// require.
const LocalizedStrings kPolishStrings{
    .language = QLocale::Polish,
    .ok = "OK",
    .cancel = "Anuluj",
    .close = "Zamknij",
    .back = "Wstecz",
    .openNavigationMenu = "Otwórz menu nawigacyjne",
    .showMenu = "Pokaż menu",
    .deleteLabel = "Usuń",
    .clear = "Wyczyść",
    .search = "Szukaj",
    .more = "Więcej",
    .nextPage = "Następna strona",
    .previousPage = "Poprzednia strona",
    .nextMonth = "Następny miesiąc",
    .previousMonth = "Poprzedni miesiąc",
    .save = "Zapisz",
    .dismiss = "Zamknij",
    .continueLabel = "Dalej",
    .collapse = "Zwiń",
    .expand = "Rozwiń",
    .cut = "Wytnij",
    .copy = "Kopiuj",
    .paste = "Wklej",
    .selectAll = "Zaznacz wszystko",
    .lookUp = "Sprawdź",
    .searchWeb = "Szukaj w internecie",
    .share = "Udostępnij",
    .dialog = "Okno dialogowe",
    .alert = "Alert",
    .navigationMenu = "Menu nawigacyjne",
    .popupMenu = "Menu kontekstowe",
    .bottomSheet = "Plansza dolna",
    .scrim = "Siatka",
    .selectDate = "Wybierz datę",
    .selectTime = "Wybierz godzinę",
    .enterTime = "Wpisz godzinę",
    .enterDate = "Wpisz datę",
    .invalidFormat = "Nieprawidłowy format.",
    .outOfRange = "Poza zakresem.",
    .today = "Dziś",
};

}  // namespace ui::material
