// The built-in texts in French.
#include "ui/material/localizations/languages/languages.h"

namespace ui::material {

// Designated initializers bind each text to its member by name but must still follow the member
// order of LocalizedStrings, or the table fails to compile; an absent member keeps its default.
// The apostrophes in .selectTime and .today are ordinary characters inside double-quoted literals
// and need no escaping. As a namespace-scope const, the table has internal linkage unless an
// extern declaration of it is in scope.
const LocalizedStrings kFrenchStrings{
    .language = QLocale::French,
    .ok = "OK",
    .cancel = "Annuler",
    .close = "Fermer",
    .back = "Retour",
    .openNavigationMenu = "Ouvrir le menu de navigation",
    .showMenu = "Afficher le menu",
    .deleteLabel = "Supprimer",
    .clear = "Effacer",
    .search = "Rechercher",
    .more = "Plus",
    .nextPage = "Page suivante",
    .previousPage = "Page précédente",
    .nextMonth = "Mois suivant",
    .previousMonth = "Mois précédent",
    .save = "Enregistrer",
    .dismiss = "Ignorer",
    .continueLabel = "Continuer",
    .collapse = "Réduire",
    .expand = "Développer",
    .cut = "Couper",
    .copy = "Copier",
    .paste = "Coller",
    .selectAll = "Tout sélectionner",
    .lookUp = "Recherche visuelle",
    .searchWeb = "Rechercher sur le Web",
    .share = "Partager",
    .dialog = "Boîte de dialogue",
    .alert = "Alerte",
    .navigationMenu = "Menu de navigation",
    .popupMenu = "Menu contextuel",
    .bottomSheet = "Bottom sheet",
    .scrim = "Fond",
    .selectDate = "Sélectionner une date",
    .selectTime = "Sélectionner l'heure",
    .enterTime = "Saisir l'heure",
    .enterDate = "Saisir une date",
    .invalidFormat = "Format non valide.",
    .outOfRange = "Hors de portée.",
    .today = "Aujourd'hui",
};

}  // namespace ui::material
