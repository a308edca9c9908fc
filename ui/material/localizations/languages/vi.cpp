// The built-in texts in Vietnamese.
#include "ui/material/localizations/languages/languages.h"

namespace ui::material {

// The Vietnamese table, chosen when a locale's language is QLocale::Vietnamese, with AnyScript
// making it the general one. Accessors read the literals as UTF-8, which keeps the stacked
// diacritics intact. The deleteLabel and clear entries share one text, so those two tooltips read
// alike. Fields follow the struct's declaration order, and all are filled, so none stays nullptr.
const LocalizedStrings kVietnameseStrings{
    .language = QLocale::Vietnamese,
    .ok = "OK",
    .cancel = "Hủy",
    .close = "Đóng",
    .back = "Quay lại",
    .openNavigationMenu = "Mở menu di chuyển",
    .showMenu = "Hiển thị menu",
    .deleteLabel = "Xóa",
    .clear = "Xóa",
    .search = "Tìm kiếm",
    .more = "Thêm",
    .nextPage = "Trang tiếp theo",
    .previousPage = "Trang trước",
    .nextMonth = "Tháng sau",
    .previousMonth = "Tháng trước",
    .save = "Lưu",
    .dismiss = "Bỏ qua",
    .continueLabel = "Tiếp tục",
    .collapse = "Thu gọn",
    .expand = "Mở rộng",
    .cut = "Cắt",
    .copy = "Sao chép",
    .paste = "Dán",
    .selectAll = "Chọn tất cả",
    .lookUp = "Tra cứu",
    .searchWeb = "Tìm kiếm trên web",
    .share = "Chia sẻ",
    .dialog = "Hộp thoại",
    .alert = "Thông báo",
    .navigationMenu = "Menu di chuyển",
    .popupMenu = "Menu bật lên",
    .bottomSheet = "Bảng dưới cùng",
    .scrim = "Scrim",
    .selectDate = "Chọn ngày",
    .selectTime = "Chọn thời gian",
    .enterTime = "Nhập thời gian",
    .enterDate = "Nhập ngày",
    .invalidFormat = "Định dạng không hợp lệ.",
    .outOfRange = "Nằm ngoài phạm vi.",
    .today = "Hôm nay",
};

}  // namespace ui::material
