/*
 * Gives tests a headless host for showing controls. A test extension turns four test control types
 * into column, row or stack layouts or into a build-counting box. The harness adds that extension
 * after the caller's extensions, creates the backend from the combined list, and keeps one overlay
 * entry whose builder shows the current root under a backend scope on the test host. Each call to
 * show swaps the root, marks the entry for rebuild and pumps a new tree. The query methods search
 * the host's mounted elements for error boxes, placeholder boxes and the widget of a given
 * control.
 */
#include "control_harness.h"

#include "tundel/backend/tundel_backend_scope.h"
#include "tundel/controls/layout_control.h"
#include "tundel/controls/unavailable_control.h"
#include "tundel/widgets/control_children.h"
#include "tundel/widgets/control_widget.h"
#include "tundel/widgets/error_control.h"
#include "ui/widgets/layout/align.h"
#include "ui/widgets/layout/sized_box.h"
#include "ui/widgets/layout/flex.h"
#include "ui/widgets/scopes/media_query.h"
#include "ui/widgets/layout/stack.h"
#include "ui/widgets/navigation/overlay.h"
#include "ui/widgets/text/text.h"

namespace tundel::test {

// Every widget it makes is wrapped in a LayoutControl that carries the given key. For any other
// type it returns nullptr before any wrapping happens.
std::shared_ptr<const ui::Widget> TestLayoutsExtension::createWidget(const ui::Key& key, const ControlRef& control) {
  const std::string& type = control->type();
  ui::WidgetRef widget;
  if (type == "TestColumn") {
    widget = ui::make<ui::Column>({.crossAxisAlignment = ui::CrossAxisAlignment::start,
                                   .children = buildWidgets(*control, "controls")});
  } else if (type == "TestRow") {
    widget = ui::make<ui::Row>({.crossAxisAlignment = ui::CrossAxisAlignment::start,
                                .children = buildWidgets(*control, "controls")});
  } else if (type == "TestStack") {
    widget = ui::make<ui::Stack>({.children = buildWidgets(*control, "controls")});
  } else if (type == "Probe") {
    // The count is taken on each createWidget call for a Probe and keyed by control id. The tests
    // compare this map before and after an update to see which controls were built again.
    ++builds[control->id()];
    // Absent sizes fall back to 10, so a bare Probe is a 10 x 10 box.
    widget = ui::make<ui::SizedBox>({
        .width = control->properties()["w"].toDouble(10),
        .height = control->properties()["h"].toDouble(10),
        .child = ui::make<ui::Text>({.data = control->properties()["text"].toString()}),
    });
  } else {
    return nullptr;
  }
  return ui::make<LayoutControl>({.control = control, .child = std::move(widget), .key = key});
}

ControlHarness::ControlHarness(TundelExtensionList extensions, ui::Size size) : host(size) {
  // The test layouts go after the caller's extensions, so an application extension that answers a
  // type is asked before them.
  extensions.push_back(layouts);
  backend = TundelBackend::create(TundelBackendOptions{.extensions = std::move(extensions)});
  // The builder reads root_ only when it runs, so show just has to dirty the entry. Before any
  // root is set, the builder returns nothing.
  content_ = ui::OverlayEntry::create({.builder = [this](ui::BuildContext&) -> ui::WidgetRef {
    if (!root_) return nullptr;
    return ui::make<ui::Align>({
        .alignment = ui::Alignment::topLeft(),
        .child = ui::make<ControlWidget>({.control = root_}),
    });
  }});
}

ControlHarness::~ControlHarness() {
  // The widgets go before the session they read.
  host.pumpWidget(ui::make<ui::SizedBox>({}));
}

ControlRef ControlHarness::show(std::string_view json) {
  root_ = session.build(json);
  show(root_);
  return root_;
}

void ControlHarness::show(const ControlRef& root) {
  root_ = root;
  // The entry is the same object on every call, so it is marked to run its builder again and pick
  // up the new root_.
  content_->markNeedsBuild();
  host.pumpWidget(ui::make<TundelBackendScope>({
      .backend = backend,
      .child = ui::make<ui::Overlay>({.initialEntries = {content_}}),
  }));
}

std::vector<std::string> ControlHarness::errorBoxes() const {
  std::vector<std::string> found;
  for (ui::Element* e : host.findAll(ui::Finder::byType<ErrorControl>())) {
    const auto& props = static_cast<const ErrorControl&>(e->widget()).props;
    // Details are joined after " | ", for example "Error displaying Bad | bad value for \"x\"".
    found.push_back(props.message + (props.details ? " | " + *props.details : ""));
  }
  return found;
}

std::vector<std::string> ControlHarness::unavailableBoxes() const {
  std::vector<std::string> found;
  for (ui::Element* e : host.findAll(ui::Finder::byType<UnavailableControl>()))
    found.push_back(UnavailableControl::label(static_cast<const UnavailableControl&>(e->widget()).control()->type()));
  return found;
}

ui::Rect ControlHarness::boundsOf(int64_t id) const {
  // Matches the element whose ControlWidget holds the control with this id. The text names the
  // finder in failure messages.
  return host.globalRect(ui::Finder::byPredicate("control " + std::to_string(id), [id](const ui::Element& e) {
    const auto* w = dynamic_cast<const ControlWidget*>(&e.widget());
    return w && w->props.control->id() == id;
  }));
}

}  // namespace tundel::test
