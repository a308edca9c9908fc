// The built-in texts in Korean.
#include "ui/material/localizations/languages/languages.h"

namespace ui::material {

// The Korean table, found by stringsForLocale through its language field. With the script left at
// AnyScript it is the general Korean table for any script. Each literal is turned into a QString,
// read as UTF-8, only when an accessor asks for it. All fields are set, in the order designated
// initializers require.
const LocalizedStrings kKoreanStrings{
    .language = QLocale::Korean,
    .ok = "확인",
    .cancel = "취소",
    .close = "닫기",
    .back = "뒤로",
    .openNavigationMenu = "탐색 메뉴 열기",
    .showMenu = "메뉴 표시",
    .deleteLabel = "삭제",
    .clear = "지우기",
    .search = "검색",
    .more = "더보기",
    .nextPage = "다음 페이지",
    .previousPage = "이전 페이지",
    .nextMonth = "다음 달",
    .previousMonth = "지난달",
    .save = "저장",
    .dismiss = "닫기",
    .continueLabel = "계속",
    .collapse = "접기",
    .expand = "펼치기",
    .cut = "잘라내기",
    .copy = "복사",
    .paste = "붙여넣기",
    .selectAll = "전체 선택",
    .lookUp = "찾기",
    .searchWeb = "웹 검색",
    .share = "공유",
    .dialog = "대화상자",
    .alert = "알림",
    .navigationMenu = "탐색 메뉴",
    .popupMenu = "팝업 메뉴",
    .bottomSheet = "하단 시트",
    .scrim = "스크림",
    .selectDate = "날짜 선택",
    .selectTime = "시간 선택",
    .enterTime = "시간 입력",
    .enterDate = "날짜 입력",
    .invalidFormat = "형식이 잘못되었습니다.",
    .outOfRange = "범위를 벗어났습니다.",
    .today = "오늘",
};

}  // namespace ui::material
