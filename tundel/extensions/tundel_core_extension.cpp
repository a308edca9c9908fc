/*
 * Maps control type names to the core extension's widget and service factories. widgetTable is one
 * static map from type name to a plain function pointer; createWidget looks up the control's type
 * and calls the factory with the key, so an unknown type gives null and a listed type without its
 * own widget gets the UnavailableControl placeholder. serviceTable lists service names whose
 * factories are all null, so createService gives null for each of them, while serviceTypes still
 * reports the names. widgetTypes and serviceTypes return the keys in the maps' unspecified order.
 */
#include "tundel/extensions/tundel_core_extension.h"

#include "tundel/controls/adaptive_button_control.h"
#include "tundel/controls/chip_control.h"
#include "tundel/controls/circle_avatar_control.h"
#include "tundel/controls/column_control.h"
#include "tundel/controls/container_control.h"
#include "tundel/controls/cupertino_button_control.h"
#include "tundel/controls/cupertino_segmented_button_control.h"
#include "tundel/controls/dismissible_control.h"
#include "tundel/controls/drag_target_control.h"
#include "tundel/controls/draggable_control.h"
#include "tundel/controls/floating_action_button_control.h"
#include "tundel/controls/gesture_detector_control.h"
#include "tundel/controls/icon_button_control.h"
#include "tundel/controls/icon_control.h"
#include "tundel/controls/image_control.h"
#include "tundel/controls/keyboard_listener_control.h"
#include "tundel/controls/page_control.h"
#include "tundel/controls/pagelet_control.h"
#include "tundel/controls/raw_image_control.h"
#include "tundel/controls/responsive_row_control.h"
#include "tundel/controls/row_control.h"
#include "tundel/controls/segmented_button_control.h"
#include "tundel/controls/stack_control.h"
#include "tundel/controls/text_control.h"
#include "tundel/controls/tundel_app_control.h"
#include "tundel/controls/unavailable_control.h"
#include "tundel/controls/view_control.h"
#include "tundel/controls/window_drag_area_control.h"
#include "tundel/models/control.h"
#include "tundel/utils/icons.h"

#include <unordered_map>

namespace tundel {
namespace {

using WidgetFactory = std::shared_ptr<const ui::Widget> (*)(const ui::Key& key, const ControlRef& control);
using ServiceFactory = std::shared_ptr<TundelService> (*)(const ControlRef& control);

// Shared factory for widgets whose constructor takes the control first and the key second; the
// table names one instance per widget class.
template <class W>
std::shared_ptr<const ui::Widget> widget(const ui::Key& key, const ControlRef& control) {
  // Returns a shared pointer to a const widget, as each table entry must.
  return std::make_shared<const W>(control, key);
}

// A separate plain function, so the many placeholder entries all name the same factory.
std::shared_ptr<const ui::Widget> unavailable(const ui::Key& key, const ControlRef& control) {
  return widget<UnavailableControl>(key, control);
}

// Page, TundelApp and View are built from Props structs rather than from a control and a key, so
// each one gets its own factory.
std::shared_ptr<const ui::Widget> page(const ui::Key& key, const ControlRef& control) {
  return ui::make<PageControl>({.control = control, .key = key});
}

std::shared_ptr<const ui::Widget> tundelApp(const ui::Key& key, const ControlRef& control) {
  return ui::make<TundelAppControl>({.control = control, .key = key});
}

// The View's props take the key, so the navigator can tell views apart by it.
std::shared_ptr<const ui::Widget> view(const ui::Key& key, const ControlRef& control) {
  return ui::make<ViewControl>({.control = control, .key = key});
}

// Type names sharing one widget are aliases: that widget reads the type to
// choose its variant.
const std::unordered_map<std::string_view, WidgetFactory>& widgetTable() {
  // Built once, on the first call. Keys view string literals, which live for the whole program; a
  // lookup with a std::string type name converts it to a view.
  static const std::unordered_map<std::string_view, WidgetFactory> table = {
      // Application host and page.
      {"TundelApp", tundelApp},
      {"Page", page},
      // Views.
      {"View", view},
      {"Pagelet", widget<PageletControl>},
      // Dialogs and overlays.
      {"AlertDialog", unavailable},
      {"AdaptiveAlertDialog", unavailable},
      {"CupertinoAlertDialog", unavailable},
      {"CupertinoDialogAction", unavailable},
      {"BottomSheet", unavailable},
      {"CupertinoBottomSheet", unavailable},
      {"SnackBar", unavailable},
      {"Banner", unavailable},
      {"DatePicker", unavailable},
      {"DateRangePicker", unavailable},
      {"TimePicker", unavailable},
      {"CupertinoDatePicker", unavailable},
      {"CupertinoTimerPicker", unavailable},
      {"CupertinoPicker", unavailable},
      {"CupertinoActionSheet", unavailable},
      {"CupertinoActionSheetAction", unavailable},
      {"ContextMenu", unavailable},
      {"CupertinoContextMenu", unavailable},
      {"CupertinoContextMenuAction", unavailable},
      // Navigation.
      {"AppBar", unavailable},
      {"CupertinoAppBar", unavailable},
      {"CupertinoNavigationBar", unavailable},
      {"BottomAppBar", unavailable},
      {"NavigationBar", unavailable},
      {"NavigationBarDestination", unavailable},
      {"NavigationDrawer", unavailable},
      {"NavigationRail", unavailable},
      {"Tabs", unavailable},
      {"Tab", unavailable},
      {"TabBar", unavailable},
      {"TabBarView", unavailable},
      {"MenuBar", unavailable},
      {"MenuItemButton", unavailable},
      {"SubmenuButton", unavailable},
      {"PopupMenuButton", unavailable},
      // Layout and content.
      {"Container", widget<ContainerControl>},
      {"Column", widget<ColumnControl>},
      {"Row", widget<RowControl>},
      {"Stack", widget<StackControl>},
      {"ResponsiveRow", widget<ResponsiveRowControl>},
      {"ListView", unavailable},
      {"GridView", unavailable},
      {"ReorderableListView", unavailable},
      {"ReorderableDragHandle", unavailable},
      {"PageView", unavailable},
      {"Text", widget<TextControl>},
      {"Icon", widget<IconControl>},
      {"Image", widget<ImageControl>},
      {"RawImage", widget<RawImageControl>},
      {"CircleAvatar", widget<CircleAvatarControl>},
      {"ListTile", unavailable},
      {"CupertinoListTile", unavailable},
      {"Card", unavailable},
      {"DataTable", unavailable},
      {"ExpansionTile", unavailable},
      {"ExpansionPanelList", unavailable},
      {"Divider", unavailable},
      {"VerticalDivider", unavailable},
      {"ProgressBar", unavailable},
      {"ProgressRing", unavailable},
      {"CupertinoActivityIndicator", unavailable},
      {"Markdown", unavailable},
      // Viewer and effects.
      {"Placeholder", unavailable},
      {"Hero", unavailable},
      {"AnimatedSwitcher", unavailable},
      {"Shimmer", unavailable},
      {"ShaderMask", unavailable},
      {"RotatedBox", unavailable},
      {"TransparentPointer", unavailable},
      {"Semantics", unavailable},
      {"MergeSemantics", unavailable},
      {"SelectionArea", unavailable},
      {"InteractiveViewer", unavailable},
      {"Screenshot", unavailable},
      {"SafeArea", unavailable},
      // Buttons: the adaptive button, the icon button and the iOS-style
      // button each serve several names.
      {"Button", widget<AdaptiveButtonControl>}, {"AdaptiveButton", widget<AdaptiveButtonControl>},
      {"FilledButton", widget<AdaptiveButtonControl>}, {"FilledTonalButton", widget<AdaptiveButtonControl>},
      {"OutlinedButton", widget<AdaptiveButtonControl>}, {"TextButton", widget<AdaptiveButtonControl>},
      {"IconButton", widget<IconButtonControl>}, {"FilledIconButton", widget<IconButtonControl>},
      {"FilledTonalIconButton", widget<IconButtonControl>}, {"OutlinedIconButton", widget<IconButtonControl>},
      {"CupertinoButton", widget<CupertinoButtonControl>}, {"CupertinoFilledButton", widget<CupertinoButtonControl>},
      {"CupertinoTintedButton", widget<CupertinoButtonControl>},
      {"FloatingActionButton", widget<FloatingActionButtonControl>}, {"Chip", widget<ChipControl>},
      {"SegmentedButton", widget<SegmentedButtonControl>},
      {"CupertinoSegmentedButton", widget<CupertinoSegmentedButtonControl>},
      {"CupertinoSlidingSegmentedButton", widget<CupertinoSlidingSegmentedButtonControl>},
      // Gestures.
      {"GestureDetector", widget<GestureDetectorControl>}, {"Draggable", widget<DraggableControl>},
      {"DragTarget", widget<DragTargetControl>}, {"Dismissible", widget<DismissibleControl>},
      {"KeyboardListener", widget<KeyboardListenerControl>}, {"WindowDragArea", widget<WindowDragAreaControl>},
      // Text fields.
      {"TextField", unavailable},
      {"AdaptiveTextField", unavailable},
      {"CupertinoTextField", unavailable},
      {"AutoComplete", unavailable},
      {"SearchBar", unavailable},
      {"AutofillGroup", unavailable},
      // Choice inputs.
      {"Checkbox", unavailable},
      {"AdaptiveCheckbox", unavailable},
      {"CupertinoCheckbox", unavailable},
      {"Switch", unavailable},
      {"AdaptiveSwitch", unavailable},
      {"CupertinoSwitch", unavailable},
      {"Radio", unavailable},
      {"AdaptiveRadio", unavailable},
      {"CupertinoRadio", unavailable},
      {"RadioGroup", unavailable},
      {"Slider", unavailable},
      {"AdaptiveSlider", unavailable},
      {"CupertinoSlider", unavailable},
      {"RangeSlider", unavailable},
      {"Dropdown", unavailable},
      {"DropdownM2", unavailable},
      // Canvas.
      {"Canvas", unavailable},
  };
  return table;
}

// No service is written yet: every entry gives nothing for now.
const std::unordered_map<std::string_view, ServiceFactory>& serviceTable() {
  // A null factory keeps the name known to serviceTypes while createService returns null for it.
  static const std::unordered_map<std::string_view, ServiceFactory> table = {
      {"Window", nullptr},        {"BrowserContextMenu", nullptr}, {"Accelerometer", nullptr},
      {"UserAccelerometer", nullptr}, {"Gyroscope", nullptr},     {"Magnetometer", nullptr},
      {"Barometer", nullptr},     {"Battery", nullptr},            {"Clipboard", nullptr},
      {"Connectivity", nullptr},  {"Share", nullptr},              {"FilePicker", nullptr},
      {"HapticFeedback", nullptr}, {"ShakeDetector", nullptr},     {"SharedPreferences", nullptr},
      {"SemanticsService", nullptr}, {"ScreenBrightness", nullptr}, {"StoragePaths", nullptr},
      {"Tester", nullptr},        {"UrlLauncher", nullptr},        {"Wakelock", nullptr},
  };
  return table;
}

template <class Table>
std::vector<std::string_view> namesOf(const Table& table) {
  // Order follows the unordered_map's iteration, so it is unspecified and may differ from one
  // build to another.
  std::vector<std::string_view> names;
  // The views point at the tables' literal keys, so they stay valid after this returns.
  for (const auto& [name, factory] : table) names.push_back(name);
  return names;
}

}  // namespace

std::shared_ptr<const ui::Widget> TundelCoreExtension::createWidget(const ui::Key& key, const ControlRef& control) {
  const auto& table = widgetTable();
  // Exact, case-sensitive match on the type name; there is no fallback for an unknown type.
  const auto it = table.find(control->type());
  // Null means that the core extension has no widget for this type at all, as opposed to the
  // placeholder of a listed one.
  return it == table.end() ? nullptr : it->second(key, control);
}

std::shared_ptr<TundelService> TundelCoreExtension::createService(const ControlRef& control) {
  const auto& table = serviceTable();
  const auto it = table.find(control->type());
  // Both an unknown name and a listed name with a null factory give null.
  return it == table.end() || !it->second ? nullptr : it->second(control);
}

std::optional<ui::IconData> TundelCoreExtension::createIconData(int64_t code) { return iconDataForCode(code); }

// Includes every placeholder name, so being listed does not mean the type has a finished widget.
std::vector<std::string_view> TundelCoreExtension::widgetTypes() { return namesOf(widgetTable()); }
std::vector<std::string_view> TundelCoreExtension::serviceTypes() { return namesOf(serviceTable()); }

}  // namespace tundel
