// TundelCoreExtension: the built-in control types, services and icon sets.
// The session appends it to the application's extensions, so the
// application's own come first. Types whose widget is not written yet show
// an UnavailableControl naming the type; service types whose service is not
// written yet give nothing. Read next: tundel_extension.h.
#pragma once

#include "tundel/extensions/tundel_extension.h"

#include <string_view>
#include <vector>

namespace tundel {

class TundelCoreExtension final : public TundelExtension {
 public:
  std::string name() const override { return "core"; }
  std::shared_ptr<const ui::Widget> createWidget(const ui::Key& key, const std::shared_ptr<Control>& control) override;
  std::shared_ptr<TundelService> createService(const std::shared_ptr<Control>& control) override;
  // Set 1 is the material table, set 2 the iOS-style table.
  std::optional<ui::IconData> createIconData(int64_t code) override;

  // Every built-in control type and service type, for tests and tools.
  static std::vector<std::string_view> widgetTypes();
  static std::vector<std::string_view> serviceTypes();
};

}  // namespace tundel
