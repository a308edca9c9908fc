// The built-in texts in Japanese.
#include "ui/material/localizations/languages/languages.h"

namespace ui::material {

// The Japanese table of fixed component texts. stringsForLocale returns it when a locale's
// language is QLocale::Japanese, and MaterialLocalizations then reads it through its accessors. No
// script is set, so it keeps AnyScript and serves Japanese in every script. Every field is filled
// in the struct's declaration order. The close and dismiss entries share one text.
const LocalizedStrings kJapaneseStrings{
    .language = QLocale::Japanese,
    .ok = "OK",
    .cancel = "キャンセル",
    .close = "閉じる",
    .back = "戻る",
    .openNavigationMenu = "ナビゲーション メニューを開く",
    .showMenu = "メニューを表示",
    .deleteLabel = "削除",
    .clear = "クリア",
    .search = "検索",
    .more = "その他",
    .nextPage = "次のページ",
    .previousPage = "前のページ",
    .nextMonth = "翌月",
    .previousMonth = "前月",
    .save = "保存",
    .dismiss = "閉じる",
    .continueLabel = "続行",
    .collapse = "折りたたむ",
    .expand = "展開",
    .cut = "切り取り",
    .copy = "コピー",
    .paste = "貼り付け",
    .selectAll = "すべて選択",
    .lookUp = "調べる",
    .searchWeb = "ウェブを検索",
    .share = "共有",
    .dialog = "ダイアログ",
    .alert = "通知",
    .navigationMenu = "ナビゲーション メニュー",
    .popupMenu = "ポップアップ メニュー",
    .bottomSheet = "ボトムシート",
    .scrim = "スクリム",
    .selectDate = "日付の選択",
    .selectTime = "時間の選択",
    .enterTime = "時間の入力",
    .enterDate = "日付の入力",
    .invalidFormat = "形式が無効です。",
    .outOfRange = "範囲外です。",
    .today = "今日",
};

}  // namespace ui::material
