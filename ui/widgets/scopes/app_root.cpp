/*
 * Builds an application root's subtree by wrapping the child, from the inside out, in an optional
 * ColoredBox, a Directionality, an optional MediaQuery and finally a private AppScope. AppScope
 * records the AppRoot widget and its nesting depth, which AppRoot::of and depthOf read back.
 */
#include "ui/widgets/scopes/app_root.h"

#include "ui/widgets/effects/colored_box.h"
#include "ui/widgets/scopes/directionality.h"

namespace ui {

namespace {

class AppScope final : public InheritedWidget {
 public:
  AppScope(const AppRoot* app, int depth, WidgetRef child) : app_(app), depth_(depth), child_(std::move(child)) {}
  const WidgetRef& childWidget() const override { return child_; }
  // Dependents are notified only when the AppRoot pointer differs; a change of depth alone does
  // not notify.
  bool updateShouldNotify(const InheritedWidget& old) const override {
    return static_cast<const AppScope&>(old).app_ != app_;
  }
  const AppRoot* app() const { return app_; }
  int depth() const { return depth_; }

 private:
  const AppRoot* app_;
  int depth_;
  WidgetRef child_;
};

}  // namespace

WidgetRef AppRoot::build(BuildContext& context) const {
  // The scope found here is the enclosing application's, since this root's own AppScope sits below
  // it; depending on it rebuilds this root when the outer one changes.
  const auto* outer = context.dependOnInheritedWidgetOfExactType<AppScope>();
  WidgetRef current = props.child;
  if (props.color) current = make<ColoredBox>({.color = *props.color, .child = current});
  // An unset textDirection inherits the direction above this root, or left-to-right at the top.
  const TextDirection dir = props.textDirection.value_or(Directionality::of(context));
  current = make<Directionality>({.textDirection = dir, .child = current});
  if (props.mediaQuery)
    current = make<MediaQuery>({.data = props.mediaQuery(MediaQuery::of(context)), .child = current});
  // Example: the outermost root finds no scope and gets depth 1; a root nested inside it gets 2.
  return std::make_shared<const AppScope>(this, outer ? outer->depth() + 1 : 1, current);
}

const AppRoot* AppRoot::of(BuildContext& context) {
  const auto* scope = context.dependOnInheritedWidgetOfExactType<AppScope>();
  return scope ? scope->app() : nullptr;
}

int AppRoot::depthOf(BuildContext& context) {
  // Reads without subscribing, so asking for the depth never rebuilds the caller.
  const auto* scope = context.getInheritedWidgetOfExactType<AppScope>();
  return scope ? scope->depth() : 0;
}

}  // namespace ui
