// The built-in texts in Hindi.
#include "ui/material/localizations/languages/languages.h"

namespace ui::material {

// Member order here must match LocalizedStrings, because designated initializers are accepted only
// in declaration order, and omitted members keep their defaults. Each Devanagari text becomes a
// multi-byte sequence when encoded as UTF-8, so byte length and character count differ, and the
// compiler must read this file in its true encoding. .language records the table's QLocale
// language.
const LocalizedStrings kHindiStrings{
    .language = QLocale::Hindi,
    .ok = "ठीक है",
    .cancel = "रद्द करें",
    .close = "बंद करें",
    .back = "वापस जाएं",
    .openNavigationMenu = "नेविगेशन मेन्यू खोलें",
    .showMenu = "मेन्यू दिखाएं",
    .deleteLabel = "मिटाएं",
    .clear = "साफ़ करें",
    .search = "खोजें",
    .more = "ज़्यादा",
    .nextPage = "अगला पेज",
    .previousPage = "पिछला पेज",
    .nextMonth = "अगला महीना",
    .previousMonth = "पिछला महीना",
    .save = "सेव करें",
    .dismiss = "खारिज करें",
    .continueLabel = "जारी रखें",
    .collapse = "छोटा करें",
    .expand = "बड़ा करें",
    .cut = "काटें",
    .copy = "कॉपी करें",
    .paste = "चिपकाएं",
    .selectAll = "सभी चुनें",
    .lookUp = "लुक अप करें",
    .searchWeb = "वेब पर खोजें",
    .share = "शेयर करें",
    .dialog = "डायलॉग",
    .alert = "अलर्ट",
    .navigationMenu = "नेविगेशन मेन्यू",
    .popupMenu = "पॉपअप मेन्यू",
    .bottomSheet = "बॉटम शीट",
    .scrim = "स्क्रिम",
    .selectDate = "तारीख चुनें",
    .selectTime = "समय चुनें",
    .enterTime = "समय डालें",
    .enterDate = "तारीख डालें",
    .invalidFormat = "अमान्य फ़ॉर्मैट.",
    .outOfRange = "सीमा से बाहर.",
    .today = "आज",
};

}  // namespace ui::material
