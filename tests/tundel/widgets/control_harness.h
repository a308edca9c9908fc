// Shows controls headlessly: a tree built from JSON in a recording session
// (events and updates are kept), a backend session above it for the
// extensions and scroll keys, and a test host. Test extensions give layouts
// to put controls in and a probe that counts its builds. The controls sit
// in an overlay, as they do under a page's navigator, for what they show
// above themselves (tooltips, menus).
#pragma once

#include "tests/tundel/models/model_test_support.h"
#include "tundel/backend/tundel_backend.h"
#include "tundel/extensions/tundel_extension.h"
#include "ui/hosts/test_host.h"
#include "ui/widgets/navigation/overlay_entry.h"

#include <map>
#include <ostream>
#include <memory>
#include <string>
#include <vector>

namespace ui {
// Readable rects in failure messages.
inline void PrintTo(const Rect& r, std::ostream* out) {
  *out << "(" << r.left << ", " << r.top << ", " << r.width() << " x " << r.height() << ")";
}
}  // namespace ui

namespace tundel::test {

// "TestColumn", "TestRow" and "TestStack" lay out their "controls"; "Probe"
// is a box of "w" x "h" (default 10 x 10) with the common wrapper, and counts
// its builds by id.
class TestLayoutsExtension final : public TundelExtension {
 public:
  std::string name() const override { return "test layouts"; }
  std::shared_ptr<const ui::Widget> createWidget(const ui::Key& key, const ControlRef& control) override;
  std::map<int64_t, int> builds;
};

class ControlHarness {
 public:
  explicit ControlHarness(TundelExtensionList extensions = {}, ui::Size size = {400, 300});
  ~ControlHarness();

  // Builds the tree and shows its root.
  ControlRef show(std::string_view json);
  void show(const ControlRef& root);
  ControlRef control(int64_t id) const { return session.controlsIndex().get(id); }

  // The messages of every error box shown, with their details after " | ".
  std::vector<std::string> errorBoxes() const;
  // The labels of the boxes of types without a widget yet.
  std::vector<std::string> unavailableBoxes() const;
  // The bounds of the render box of control `id`'s widget.
  ui::Rect boundsOf(int64_t id) const;

  RecordingSession session;
  std::shared_ptr<TestLayoutsExtension> layouts = std::make_shared<TestLayoutsExtension>();
  std::shared_ptr<TundelBackend> backend;
  ui::TestHost host;

 private:
  ControlRef root_;
  ui::OverlayEntryRef content_;
};

}  // namespace tundel::test
