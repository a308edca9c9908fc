// The built-in texts in Russian.
#include "ui/material/localizations/languages/languages.h"

namespace ui::material {

// Russian texts, returned by stringsForLocale when the locale's language is QLocale::Russian. With
// the script left at AnyScript, the table matches Russian in any script for which no exact-script
// table exists. MaterialLocalizations' accessors turn the literals into QString as UTF-8. The
// close and dismiss entries carry the same word, so the close button and the barrier's dismiss
// label read alike.
const LocalizedStrings kRussianStrings{
    .language = QLocale::Russian,
    .ok = "ОК",
    .cancel = "Отмена",
    .close = "Закрыть",
    .back = "Назад",
    .openNavigationMenu = "Открыть меню навигации",
    .showMenu = "Показать меню",
    .deleteLabel = "Удалить",
    .clear = "Очистить",
    .search = "Поиск",
    .more = "Ещё",
    .nextPage = "Следующая страница",
    .previousPage = "Предыдущая страница",
    .nextMonth = "Следующий месяц",
    .previousMonth = "Предыдущий месяц",
    .save = "Сохранить",
    .dismiss = "Закрыть",
    .continueLabel = "Продолжить",
    .collapse = "Свернуть",
    .expand = "Развернуть",
    .cut = "Вырезать",
    .copy = "Копировать",
    .paste = "Вставить",
    .selectAll = "Выбрать все",
    .lookUp = "Найти",
    .searchWeb = "Искать в интернете",
    .share = "Поделиться",
    .dialog = "Диалоговое окно",
    .alert = "Оповещение",
    .navigationMenu = "Меню навигации",
    .popupMenu = "Всплывающее меню",
    .bottomSheet = "Нижний экран",
    .scrim = "Маска",
    .selectDate = "Выберите дату",
    .selectTime = "Выберите время",
    .enterTime = "Введите время",
    .enterDate = "Введите дату",
    .invalidFormat = "Недопустимый формат.",
    .outOfRange = "Вне диапазона.",
    .today = "Сегодня",
};

}  // namespace ui::material
