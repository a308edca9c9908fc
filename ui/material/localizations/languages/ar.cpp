// The built-in texts in Arabic.
#include "ui/material/localizations/languages/languages.h"

namespace ui::material {

// C++ requires designated initializers to appear in the same order as the members of
// LocalizedStrings, so a new member must be added here in declaration order. A member left out
// keeps its default initializer. The .language tag names the table by its QLocale language. The
// non-ASCII texts rely on the compiler reading this file in its actual encoding.
const LocalizedStrings kArabicStrings{
    .language = QLocale::Arabic,
    .ok = "حسنًا",
    .cancel = "إلغاء",
    .close = "إغلاق",
    .back = "رجوع",
    .openNavigationMenu = "فتح قائمة التنقل",
    .showMenu = "عرض القائمة",
    .deleteLabel = "حذف",
    .clear = "محو",
    .search = "بحث",
    .more = "المزيد",
    .nextPage = "الصفحة التالية",
    .previousPage = "الصفحة السابقة",
    .nextMonth = "الشهر التالي",
    .previousMonth = "الشهر السابق",
    .save = "حفظ",
    .dismiss = "رفض",
    .continueLabel = "متابعة",
    .collapse = "تصغير",
    .expand = "توسيع",
    .cut = "قص",
    .copy = "نسخ",
    .paste = "لصق",
    .selectAll = "تحديد الكل",
    .lookUp = "بحث عام",
    .searchWeb = "البحث على الويب",
    .share = "مشاركة",
    .dialog = "مربع حوار",
    .alert = "تنبيه",
    .navigationMenu = "قائمة تنقل",
    .popupMenu = "قائمة منبثقة",
    .bottomSheet = "بطاقة سفلية",
    .scrim = "تمويه",
    .selectDate = "اختيار التاريخ",
    .selectTime = "اختيار الوقت",
    .enterTime = "إدخال الوقت",
    .enterDate = "إدخال التاريخ",
    .invalidFormat = "التنسيق غير صالح.",
    .outOfRange = "التاريخ خارج النطاق.",
    .today = "اليوم",
};

}  // namespace ui::material
