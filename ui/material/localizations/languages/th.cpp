// The built-in texts in Thai.
#include "ui/material/localizations/languages/languages.h"

namespace ui::material {

// The Thai table, matched by stringsForLocale on QLocale::Thai. With no script set, it is the
// general Thai table. The bottomSheet and scrim entries are Latin-script words and are shown as
// they stand. The search and lookUp entries share one text, as do close and dismiss. All fields
// are set in struct order, so no accessor meets nullptr.
const LocalizedStrings kThaiStrings{
    .language = QLocale::Thai,
    .ok = "ตกลง",
    .cancel = "ยกเลิก",
    .close = "ปิด",
    .back = "กลับ",
    .openNavigationMenu = "เปิดเมนูการนำทาง",
    .showMenu = "แสดงเมนู",
    .deleteLabel = "ลบ",
    .clear = "ล้าง",
    .search = "ค้นหา",
    .more = "เพิ่มเติม",
    .nextPage = "หน้าถัดไป",
    .previousPage = "หน้าก่อน",
    .nextMonth = "เดือนถัดไป",
    .previousMonth = "เดือนก่อนหน้า",
    .save = "บันทึก",
    .dismiss = "ปิด",
    .continueLabel = "ต่อไป",
    .collapse = "ยุบ",
    .expand = "ขยาย",
    .cut = "ตัด",
    .copy = "คัดลอก",
    .paste = "วาง",
    .selectAll = "เลือกทั้งหมด",
    .lookUp = "ค้นหา",
    .searchWeb = "ค้นหาบนเว็บ",
    .share = "แชร์",
    .dialog = "กล่องโต้ตอบ",
    .alert = "การแจ้งเตือน",
    .navigationMenu = "เมนูการนำทาง",
    .popupMenu = "เมนูป๊อปอัป",
    .bottomSheet = "Bottom Sheet",
    .scrim = "Scrim",
    .selectDate = "เลือกวันที่",
    .selectTime = "เลือกเวลา",
    .enterTime = "ป้อนเวลา",
    .enterDate = "ป้อนวันที่",
    .invalidFormat = "รูปแบบไม่ถูกต้อง",
    .outOfRange = "ไม่อยู่ในช่วง",
    .today = "วันนี้",
};

}  // namespace ui::material
