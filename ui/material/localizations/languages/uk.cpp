// The built-in texts in Ukrainian.
#include "ui/material/localizations/languages/languages.h"

namespace ui::material {

// Ukrainian texts, returned by stringsForLocale for locales whose language is QLocale::Ukrainian.
// Because the script field keeps its default AnyScript, the table is used whatever script the
// locale reports. MaterialLocalizations holds a pointer to this static object and converts single
// fields to QString when they are asked for. The close and dismiss entries share one word. Every
// field is set, following the struct's declaration order.
const LocalizedStrings kUkrainianStrings{
    .language = QLocale::Ukrainian,
    .ok = "OK",
    .cancel = "Скасувати",
    .close = "Закрити",
    .back = "Назад",
    .openNavigationMenu = "Відкрити меню навігації",
    .showMenu = "Показати меню",
    .deleteLabel = "Видалити",
    .clear = "Очистити",
    .search = "Пошук",
    .more = "Більше",
    .nextPage = "Наступна сторінка",
    .previousPage = "Попередня сторінка",
    .nextMonth = "Наступний місяць",
    .previousMonth = "Попередній місяць",
    .save = "Зберегти",
    .dismiss = "Закрити",
    .continueLabel = "Продовжити",
    .collapse = "Згорнути",
    .expand = "Розгорнути",
    .cut = "Вирізати",
    .copy = "Копіювати",
    .paste = "Вставити",
    .selectAll = "Вибрати все",
    .lookUp = "Шукати",
    .searchWeb = "Пошук в Інтернеті",
    .share = "Поділитися",
    .dialog = "Вікно",
    .alert = "Сповіщення",
    .navigationMenu = "Меню навігації",
    .popupMenu = "Спливаюче меню",
    .bottomSheet = "Нижній екран",
    .scrim = "Маскувальний фон",
    .selectDate = "Виберіть дату",
    .selectTime = "Виберіть час",
    .enterTime = "Введіть час",
    .enterDate = "Введіть дату",
    .invalidFormat = "Недійсний формат.",
    .outOfRange = "За межами діапазону.",
    .today = "Сьогодні",
};

}  // namespace ui::material
