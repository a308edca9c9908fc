// Test widgets that record their lifecycle: a stateful Probe (each state has
// a serial number and logs init/update/deps/build/deactivate/dispose), and
// a Counted stateless widget counting its builds.
#pragma once

#include "ui/framework/state.h"
#include "ui/widgets/layout/sized_box.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace ui::test {

// Shared log for one test's probes. Every ProbeState appends "event:label#serial" to events, and
// nextSerial hands out serial numbers from 1 in the order states run initState.
struct ProbeLog {
  std::vector<std::string> events;
  int nextSerial = 1;
  // Counts events that begin with prefix; rfind(prefix, 0) can only match at position 0. So
  // count("init:") counts initialisations under any label, and count("build:a#2") counts the
  // builds of one state.
  int count(const std::string& prefix) const {
    int n = 0;
    for (const auto& e : events)
      if (e.rfind(prefix, 0) == 0) ++n;
    return n;
  }
};

class Probe final : public StatefulWidget {
 public:
  struct Props {
    std::string label = {};
    // Must be non-null, because ProbeState dereferences it in every hook.
    std::shared_ptr<ProbeLog> log = {};
    // Optional: what to build (default: a 10x10 SizedBox).
    std::function<WidgetRef(BuildContext&)> builder = {};
    Key key = {};
  };
  explicit Probe(Props p) : StatefulWidget(p.key), props(std::move(p)) {}
  std::unique_ptr<StateBase> createState() const override;
  const Props props;
};

class ProbeState final : public State<Probe> {
 public:
  int serial = 0;
  int builds = 0;
  void initState() override {
    // The serial is taken once, in initState. A state object that is updated, deactivated or
    // activated keeps its number, while a new state gets the next one, which lets tests tell reuse
    // from recreation.
    serial = widget().props.log->nextSerial++;
    log("init");
  }
  void didChangeDependencies() override { log("deps"); }
  void didUpdateWidget(const Probe&) override { log("update"); }
  void deactivate() override { log("deactivate"); }
  void activate() override { log("activate"); }
  void dispose() override { log("dispose"); }
  WidgetRef build(BuildContext& context) override {
    ++builds;
    log("build");
    // With no builder, the probe builds a fixed 10x10 box.
    if (widget().props.builder) return widget().props.builder(context);
    return make<SizedBox>({.width = 10.0, .height = 10.0});
  }
  void bump() {
    // An empty update that only marks the state dirty, so the next build pass calls build again
    // and adds another "build" entry.
    setState([] {});
  }

 private:
  void log(const std::string& what) {
    // Label and log are read from the current widget, so entries made after didUpdateWidget carry
    // the new widget's label.
    widget().props.log->events.push_back(what + ":" + widget().props.label + "#" + std::to_string(serial));
  }
};

inline std::unique_ptr<StateBase> Probe::createState() const { return std::make_unique<ProbeState>(); }

// Stateless counterpart: each build increments the shared counter, then returns builder's result
// or a 1x1 box.
class Counted final : public StatelessWidget {
 public:
  struct Props {
    std::shared_ptr<int> builds = {};
    std::function<WidgetRef(BuildContext&)> builder = {};
    Key key = {};
  };
  explicit Counted(Props p) : StatelessWidget(p.key), props(std::move(p)) {}
  WidgetRef build(BuildContext& context) const override {
    // builds must be non-null. The counter is shared, so the test can still read it after this
    // widget is replaced.
    ++*props.builds;
    return props.builder ? props.builder(context) : make<SizedBox>({.width = 1.0, .height = 1.0});
  }
  const Props props;
};

}  // namespace ui::test
