// The built-in texts in Chinese.
#include "ui/material/localizations/languages/languages.h"

namespace ui::material {

// The Chinese table, matched on QLocale::Chinese. It sets no script and so keeps AnyScript;
// stringsForLocale returns it only when no table matches the locale's script exactly. The search
// and searchWeb entries share one text, as do close and dismiss. Every field is set in declaration
// order.
const LocalizedStrings kChineseStrings{
    .language = QLocale::Chinese,
    .ok = "确定",
    .cancel = "取消",
    .close = "关闭",
    .back = "返回",
    .openNavigationMenu = "打开导航菜单",
    .showMenu = "显示菜单",
    .deleteLabel = "删除",
    .clear = "清除",
    .search = "搜索",
    .more = "更多",
    .nextPage = "下一页",
    .previousPage = "上一页",
    .nextMonth = "下个月",
    .previousMonth = "上个月",
    .save = "保存",
    .dismiss = "关闭",
    .continueLabel = "继续",
    .collapse = "收起",
    .expand = "展开",
    .cut = "剪切",
    .copy = "复制",
    .paste = "粘贴",
    .selectAll = "全选",
    .lookUp = "查询",
    .searchWeb = "搜索",
    .share = "分享",
    .dialog = "对话框",
    .alert = "提醒",
    .navigationMenu = "导航菜单",
    .popupMenu = "弹出菜单",
    .bottomSheet = "底部动作条",
    .scrim = "纱罩",
    .selectDate = "选择日期",
    .selectTime = "选择时间",
    .enterTime = "输入时间",
    .enterDate = "输入日期",
    .invalidFormat = "格式无效。",
    .outOfRange = "超出范围。",
    .today = "今天",
};

}  // namespace ui::material
