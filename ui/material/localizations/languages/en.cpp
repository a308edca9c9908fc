// The built-in texts in English.
#include "ui/material/localizations/languages/languages.h"

namespace ui::material {

// The keys must keep the member order of LocalizedStrings, because designated initializers are
// checked in declaration order. A key omitted here takes that member's default value rather than
// failing to compile. If LocalizedStrings holds types that need dynamic initialization, other
// files must not read this object during their own static initialization, since the order across
// files is unspecified.
const LocalizedStrings kEnglishStrings{
    .language = QLocale::English,
    .ok = "OK",
    .cancel = "Cancel",
    .close = "Close",
    .back = "Back",
    .openNavigationMenu = "Open navigation menu",
    .showMenu = "Show menu",
    .deleteLabel = "Delete",
    .clear = "Clear",
    .search = "Search",
    .more = "More",
    .nextPage = "Next page",
    .previousPage = "Previous page",
    .nextMonth = "Next month",
    .previousMonth = "Previous month",
    .save = "Save",
    .dismiss = "Dismiss",
    .continueLabel = "Continue",
    .collapse = "Collapse",
    .expand = "Expand",
    .cut = "Cut",
    .copy = "Copy",
    .paste = "Paste",
    .selectAll = "Select all",
    .lookUp = "Look Up",
    .searchWeb = "Search Web",
    .share = "Share",
    .dialog = "Dialog",
    .alert = "Alert",
    .navigationMenu = "Navigation menu",
    .popupMenu = "Popup menu",
    .bottomSheet = "Bottom Sheet",
    .scrim = "Scrim",
    .selectDate = "Select date",
    .selectTime = "Select time",
    .enterTime = "Enter time",
    .enterDate = "Enter Date",
    .invalidFormat = "Invalid format.",
    .outOfRange = "Out of range.",
    .today = "Today",
};

}  // namespace ui::material
