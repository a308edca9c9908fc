// The built-in texts in Italian.
#include "ui/material/localizations/languages/languages.h"

namespace ui::material {

// Designated initializers here must list members in the order LocalizedStrings declares them. A
// member not named is initialized from its default member initializer, or from an empty brace list
// if it has none. .search and .lookUp hold the same text, so a string alone does not show which
// key it came from. Being const at namespace scope, the table is visible from other files only
// through an extern declaration.
const LocalizedStrings kItalianStrings{
    .language = QLocale::Italian,
    .ok = "OK",
    .cancel = "Annulla",
    .close = "Chiudi",
    .back = "Indietro",
    .openNavigationMenu = "Apri il menu di navigazione",
    .showMenu = "Mostra il menu",
    .deleteLabel = "Elimina",
    .clear = "Cancella",
    .search = "Cerca",
    .more = "Altro",
    .nextPage = "Pagina successiva",
    .previousPage = "Pagina precedente",
    .nextMonth = "Mese successivo",
    .previousMonth = "Mese precedente",
    .save = "Salva",
    .dismiss = "Ignora",
    .continueLabel = "Continua",
    .collapse = "Comprimi",
    .expand = "Espandi",
    .cut = "Taglia",
    .copy = "Copia",
    .paste = "Incolla",
    .selectAll = "Seleziona tutto",
    .lookUp = "Cerca",
    .searchWeb = "Cerca sul web",
    .share = "Condividi",
    .dialog = "Finestra di dialogo",
    .alert = "Avviso",
    .navigationMenu = "Menu di navigazione",
    .popupMenu = "Menu popup",
    .bottomSheet = "Riquadro inferiore",
    .scrim = "Rete",
    .selectDate = "Seleziona data",
    .selectTime = "Seleziona ora",
    .enterTime = "Inserisci ora",
    .enterDate = "Inserisci data",
    .invalidFormat = "Formato non valido.",
    .outOfRange = "Fuori intervallo.",
    .today = "Oggi",
};

}  // namespace ui::material
