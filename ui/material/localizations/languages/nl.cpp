// The built-in texts in Dutch.
#include "ui/material/localizations/languages/languages.h"

namespace ui::material {

// The Dutch table, picked by stringsForLocale for any locale whose language is QLocale::Dutch.
// With the script left at AnyScript, it serves every Dutch script. MaterialLocalizations keeps a
// pointer to it and turns fields into QString on demand. Every field is filled, so none stays
// nullptr. Designated initializers must follow LocalizedStrings' declaration order, so a new field
// goes in the same place here as in the struct.
const LocalizedStrings kDutchStrings{
    .language = QLocale::Dutch,
    .ok = "OK",
    .cancel = "Annuleren",
    .close = "Sluiten",
    .back = "Terug",
    .openNavigationMenu = "Navigatiemenu openen",
    .showMenu = "Menu tonen",
    .deleteLabel = "Verwijderen",
    .clear = "Wissen",
    .search = "Zoeken",
    .more = "Meer",
    .nextPage = "Volgende pagina",
    .previousPage = "Vorige pagina",
    .nextMonth = "Volgende maand",
    .previousMonth = "Vorige maand",
    .save = "Opslaan",
    .dismiss = "Sluiten",
    .continueLabel = "Doorgaan",
    .collapse = "Samenvouwen",
    .expand = "Uitvouwen",
    .cut = "Knippen",
    .copy = "Kopiëren",
    .paste = "Plakken",
    .selectAll = "Alles selecteren",
    .lookUp = "Opzoeken",
    .searchWeb = "Op internet zoeken",
    .share = "Delen",
    .dialog = "Dialoogvenster",
    .alert = "Melding",
    .navigationMenu = "Navigatiemenu",
    .popupMenu = "Pop-upmenu",
    .bottomSheet = "Blad onderaan",
    .scrim = "Scrim",
    .selectDate = "Datum selecteren",
    .selectTime = "Tijd selecteren",
    .enterTime = "Tijd invullen",
    .enterDate = "Datum invullen",
    .invalidFormat = "Ongeldige indeling.",
    .outOfRange = "Buiten bereik.",
    .today = "Vandaag",
};

}  // namespace ui::material
