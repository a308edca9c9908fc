// Values an application adds to a theme beyond the material ones (brand
// colours, the system overlay style...). A theme holds at most one extension
// per type, looked up by type; theme animations blend them with lerp().
#pragma once

#include <memory>

namespace ui::material {

class ThemeExtension {
 public:
  virtual ~ThemeExtension() = default;
  // A blend towards `other`, which has the same dynamic type as this one.
  virtual std::shared_ptr<const ThemeExtension> lerp(const ThemeExtension& other, double t) const = 0;
  virtual bool equals(const ThemeExtension& other) const = 0;
};

// Saves each extension the casts of lerp() and equals().
template <class Derived>
class ThemeExtensionOf : public ThemeExtension {
 public:
  std::shared_ptr<const ThemeExtension> lerp(const ThemeExtension& other, double t) const override {
    return std::make_shared<Derived>(
        Derived::lerp(static_cast<const Derived&>(*this), static_cast<const Derived&>(other), t));
  }
  bool equals(const ThemeExtension& other) const override {
    return static_cast<const Derived&>(*this) == static_cast<const Derived&>(other);
  }
};

}  // namespace ui::material
