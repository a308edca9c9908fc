// The built-in texts in Turkish.
#include "ui/material/localizations/languages/languages.h"

namespace ui::material {

// The Turkish table, found through its language field when a locale's language is
// QLocale::Turkish; AnyScript makes it serve every script. Accessors turn its literals into
// QString, read as UTF-8, so dotted and dotless letters come through unchanged. The search and
// lookUp entries share one text, as do close and dismiss. All fields are filled, in declaration
// order.
const LocalizedStrings kTurkishStrings{
    .language = QLocale::Turkish,
    .ok = "Tamam",
    .cancel = "İptal",
    .close = "Kapat",
    .back = "Geri",
    .openNavigationMenu = "Gezinme menüsünü aç",
    .showMenu = "Menüyü göster",
    .deleteLabel = "Sil",
    .clear = "Temizle",
    .search = "Ara",
    .more = "Diğer",
    .nextPage = "Sonraki sayfa",
    .previousPage = "Önceki sayfa",
    .nextMonth = "Gelecek ay",
    .previousMonth = "Önceki ay",
    .save = "Kaydet",
    .dismiss = "Kapat",
    .continueLabel = "Devam",
    .collapse = "Daralt",
    .expand = "Genişlet",
    .cut = "Kes",
    .copy = "Kopyala",
    .paste = "Yapıştır",
    .selectAll = "Tümünü seç",
    .lookUp = "Ara",
    .searchWeb = "Web'de Ara",
    .share = "Paylaş",
    .dialog = "İletişim kutusu",
    .alert = "Uyarı",
    .navigationMenu = "Gezinme menüsü",
    .popupMenu = "Popup menü",
    .bottomSheet = "Alt Sayfa",
    .scrim = "Opaklık katmanı",
    .selectDate = "Tarih seçin",
    .selectTime = "Saat seçin",
    .enterTime = "Saat girin",
    .enterDate = "Tarih girin",
    .invalidFormat = "Geçersiz biçim.",
    .outOfRange = "Kapsama alanı dışında.",
    .today = "Bugün",
};

}  // namespace ui::material
