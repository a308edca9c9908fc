// Services bound to controls: a registry keeps one service per visible
// listed control, created once and disposed when the control leaves; the
// page's set-up binds its registry and its window.
#include "tundel/controls/page_services.h"
#include "tundel/services/service_binding.h"
#include "tundel/services/service_registry.h"
#include "tundel/services/tundel_service.h"
#include "../models/model_test_support.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace tundel {
namespace {

using test::DebugLines;
using test::RecordingSession;
using test::wire;
using Calls = std::vector<std::string>;

// Records every call as "<type>#<id>.<call>" in one shared log.
class RecordingService final : public TundelService {
 public:
  RecordingService(ControlRef control, Calls& log) : TundelService(std::move(control)), log_(log) {}
  void init() override {
    record("init");
    if (control()->getBool("fail_init")) throw std::runtime_error("no device");
  }
  void update() override { record("update"); }
  void dispose() override { record("dispose"); }

 private:
  void record(const char* call) { log_.push_back(control()->type() + "#" + std::to_string(control()->id()) + "." + call); }
  Calls& log_;
};

// Serves "Clipboard", "Battery" and "Window".
class RecordingExtension final : public TundelExtension {
 public:
  explicit RecordingExtension(Calls& log) : log_(log) {}
  std::string name() const override { return "recording"; }
  std::shared_ptr<TundelService> createService(const ControlRef& control) override {
    for (const char* type : {"Clipboard", "Battery", "Window"})
      if (control->type() == type) return std::make_shared<RecordingService>(control, log_);
    return nullptr;
  }

 private:
  Calls& log_;
};

struct Fixture {
  Calls calls;
  TundelExtensionList extensions{std::make_shared<RecordingExtension>(calls)};
  RecordingSession session;
  ControlRef page = session.build(R"({"_c": "Page", "_i": 1,
      "window": {"_c": "Window", "_i": 2},
      "_services": {"_c": "ServiceRegistry", "_i": 3, "_internals": {"uid": "a"}, "_services": [
          {"_c": "Clipboard", "_i": 4}, {"_c": "Battery", "_i": 5}]}})");
  ControlRef registry = page->child("_services");
  Calls take() { return std::exchange(calls, {}); }
};

TEST(ServiceRegistry, FollowsItsListCreatingEachServiceOnce) {
  Fixture f;
  DebugLines lines;
  auto registry = std::make_unique<ServiceRegistry>(f.extensions, f.registry);
  EXPECT_EQ(f.take(), (Calls{"Clipboard#4.init", "Battery#5.init"}));
  EXPECT_EQ(lines.startingWith("Init service registry"), (std::vector<std::string>{"Init service registry: 3"}));

  struct Step {
    const char* patch;  // applied to the registry control
    Calls calls;
  };
  const Step steps[] = {
      // A property of a listed control reaches its service only.
      {R"([[0, {"_services": [1, {"0": [2]}]}], [0, 2, "data", "x"]])", {"Clipboard#4.update"}},
      // An unchanged list creates and disposes nothing.
      {R"([[0], [0, 0, "note", 1]])", {}},
      // A control that leaves the list loses its service; one that joins gets one.
      {R"([[0, {"_services": [1]}], [2, 1, 0]])", {"Clipboard#4.dispose"}},
      {R"([[0, {"_services": [1]}], [1, 1, 1, {"_c": "Clipboard", "_i": 6}]])", {"Clipboard#6.init"}},
      // Invisible counts as gone; visible again is a new service.
      {R"([[0, {"_services": [1, {"0": [2]}]}], [0, 2, "visible", false]])", {"Battery#5.update", "Battery#5.dispose"}},
      {R"([[0, {"_services": [1, {"0": [2]}]}], [0, 2, "visible", true]])", {"Battery#5.init"}},
  };
  for (const Step& step : steps) {
    f.registry->applyPatch(wire(step.patch));
    EXPECT_EQ(f.take(), step.calls) << step.patch;
  }
  registry.reset();
  EXPECT_EQ(f.take(), (Calls{"Clipboard#6.dispose", "Battery#5.dispose"}));
  f.registry->applyPatch(wire(R"([[0], [0, 0, "note", 2]])"));
  EXPECT_EQ(f.take(), Calls{}) << "a disposed registry no longer listens";
}

TEST(ServiceRegistry, AServiceThatCannotStartIsLoggedAndTriedAgain) {
  Fixture f;
  f.registry->applyPatch(wire(R"([[0, {"_services": [1]}], [1, 1, 0, {"_c": "Sonar", "_i": 7}]])"));
  f.registry->applyPatch(wire(R"([[0, {"_services": [1]}], [1, 1, 3, {"_c": "Battery", "_i": 8, "fail_init": true}]])"));
  DebugLines lines;
  ServiceRegistry registry(f.extensions, f.registry);
  EXPECT_EQ(f.take(), (Calls{"Clipboard#4.init", "Battery#5.init", "Battery#8.init"}));
  EXPECT_EQ(lines.startingWith("Error creating service"),
            (std::vector<std::string>{"Error creating service Sonar(7): Unknown service: Sonar",
                                      "Error creating service Battery(8): no device"}));
  EXPECT_EQ(registry.service(7), nullptr);
  EXPECT_EQ(registry.service(8), nullptr);
  ASSERT_NE(registry.service(4), nullptr);
  EXPECT_EQ(registry.service(4)->control()->id(), 4);

  f.registry->applyPatch(wire(R"([[0, {"_services": [1, {"3": [2]}]}], [0, 2, "fail_init", false]])"));
  EXPECT_EQ(f.take(), Calls{});
  f.registry->applyPatch(wire(R"([[0], [0, 0, "note", 1]])"));
  EXPECT_EQ(f.take(), (Calls{"Battery#8.init"})) << "tried again when the registry next changes";
  EXPECT_NE(registry.service(8), nullptr);
}

TEST(ServiceBinding, FailsForATypeNoExtensionServes) {
  Fixture f;
  ControlRef sonar = f.session.build(R"({"_c": "Sonar", "_i": 9})");
  try {
    ServiceBinding binding(f.extensions, sonar);
    ADD_FAILURE() << "bound";
  } catch (const std::runtime_error& error) {
    EXPECT_STREQ(error.what(), "Unknown service: Sonar");
  }
  EXPECT_FALSE(sonar->hasListeners());
}

TEST(PageServices, BindTheWindowAndTheRegistryAndReplaceThemWhenTheyChange) {
  Fixture f;
  PageServices services;
  services.ensure(*f.page, f.extensions);
  EXPECT_EQ(f.take(), (Calls{"Clipboard#4.init", "Battery#5.init", "Window#2.init"}));

  struct Step {
    const char* patch;  // applied to the page
    Calls calls;
  };
  const Step steps[] = {
      // Changes that keep the registry and the window.
      {R"([[0], [0, 0, "title", "T"]])", {}},
      {R"([[0, {"window": [1]}], [0, 1, "visible", false]])", {"Window#2.update"}},
      // A new uid starts the registry over; the window stays.
      {R"([[0, {"_services": [1]}], [0, 1, "_internals", {"uid": "b"}]])",
       {"Battery#5.dispose", "Clipboard#4.dispose", "Clipboard#4.init", "Battery#5.init"}},
      // Another window control is bound in place of the old one.
      {R"([[0], [0, 0, "window", {"_c": "Window", "_i": 10}]])", {"Window#2.dispose", "Window#10.init"}},
      // Without the children the services go.
      {R"([[0], [2, 0, "_services"]])", {"Battery#5.dispose", "Clipboard#4.dispose"}},
      {R"([[0], [2, 0, "window"]])", {"Window#10.dispose"}},
  };
  for (const Step& step : steps) {
    f.page->applyPatch(wire(step.patch));
    services.ensure(*f.page, f.extensions);
    EXPECT_EQ(f.take(), step.calls) << step.patch;
  }
}

TEST(PageServices, AWindowWithoutAServiceIsLoggedOnceAndTheRegistryStillStarts) {
  Fixture f;
  TundelExtensionList noWindow;  // and no other service either
  DebugLines lines;
  PageServices services;
  for (int i = 0; i < 3; ++i) services.ensure(*f.page, noWindow);
  EXPECT_EQ(services.windowBinding(), nullptr);
  EXPECT_NE(services.registry(), nullptr);
  EXPECT_EQ(lines.startingWith("Error creating service Window"),
            (std::vector<std::string>{"Error creating service Window(2): Unknown service: Window"}));
}

}  // namespace
}  // namespace tundel
