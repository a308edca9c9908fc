// Plain options of the material and iOS-style components and of the platform
// (list tiles, pickers, navigation, snack bars, target platform...), declared
// ahead of the components so the property decoders and the widgets share one
// definition. Each enumerator is named as the option is spelled on the wire.
#pragma once

namespace ui {

enum class TextCapitalization { words, sentences, characters, none };
enum class NavigationDestinationLabelBehavior { alwaysShow, alwaysHide, onlyShowSelected };
enum class NavigationRailLabelType { none, selected, all };
enum class TabAlignment { start, startOffset, fill, center };
enum class PopupMenuPosition { over, under };
enum class SliderInteraction { tapAndSlide, tapOnly, slideOnly, slideThumb };
enum class TooltipTriggerMode { manual, longPress, tap };
enum class ListTileTitleAlignment { threeLine, titleHeight, top, center, bottom };
enum class ListTileStyle { list, drawer };
enum class ListTileControlAffinity { leading, trailing, platform };
enum class SnackBarBehavior { fixed, floating };
enum class DismissDirection { vertical, horizontal, endToStart, startToEnd, up, down, none };
enum class ThemeMode { system, light, dark };
enum class CardVariant { elevated, filled, outlined };
enum class CupertinoButtonSize { small, medium, large };
enum class CupertinoDatePickerMode { time, date, dateAndTime, monthYear };
enum class CupertinoTimerPickerMode { hm, ms, hms };
enum class DatePickerDateOrder { dmy, mdy, ymd, ydm };
enum class DatePickerEntryMode { calendar, input, calendarOnly, inputOnly };
enum class DatePickerMode { day, year };
enum class TimePickerEntryMode { dial, input, dialOnly, inputOnly };
enum class ScrollbarOrientation { left, right, top, bottom };
enum class TargetPlatform { android, fuchsia, iOS, linux, macOS, windows };
// How urgently a screen reader announces a message.
enum class Assertiveness { polite, assertive };

}  // namespace ui
