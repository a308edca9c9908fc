// Shared pieces of the control-tree tests: a session that records what the
// tree sends, a JSON-like literal reader for wire values, a text rendering of
// a subtree, and a recorder of debug lines.
#pragma once

#include "tundel/models/control.h"
#include "tundel/models/control_session.h"
#include "ui/foundation/debug_print.h"

#include <memory>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace tundel::test {

// Parses a wire value written as JSON (maps keep their key order; a number
// with a '.' or exponent is a double, others are integers).
Value wire(std::string_view json);
// The same, for a map.
ValueMap wireMap(std::string_view json);

// Renders a value with controls as Type#id{key: value, ...} so that a test
// can compare a whole subtree in one line.
std::string treeText(const Value& value);
std::string treeText(const ControlRef& control);

class RecordingSession final : public ControlSession {
 public:
  struct Event {
    int64_t target;
    std::string name;
    std::string data;  // debug text of the payload
    bool operator==(const Event&) const = default;
    friend std::ostream& operator<<(std::ostream& out, const Event& e) {
      return out << e.target << " " << e.name << " " << e.data;
    }
  };
  struct Update {
    int64_t id;
    std::string props;  // debug text of the props
    bool operator==(const Update&) const = default;
  };

  RecordingSession() : quiet_([](std::string_view) {}) {}
  ~RecordingSession() override { retire(); }

  void sendControlEvent(int64_t target, const std::string& name, const Value& data) override {
    events.push_back({target, name, data.debugString()});
  }
  void sendUpdateControl(int64_t id, const ValueMap& props) override {
    updates.push_back({id, Value(props).debugString()});
  }

  // Builds a control from a JSON literal in this session.
  ControlRef build(std::string_view json) { return Control::fromMap(wireMap(json), *this); }

  std::vector<Event> events;
  std::vector<Update> updates;

 private:
  // The tree's trace lines are dropped unless a test records them.
  ui::ScopedDebugPrintSink quiet_;
};

// Collects debug lines while alive.
class DebugLines {
 public:
  DebugLines() : sink_([this](std::string_view line) { lines.emplace_back(line); }) {}
  // The recorded lines that start with `prefix`, in order.
  std::vector<std::string> startingWith(std::string_view prefix) const;
  std::vector<std::string> lines;

 private:
  ui::ScopedDebugPrintSink sink_;
};

// Records which controls notified their listeners, as "Type#id".
class NotificationLog {
 public:
  void watch(const ControlRef& control);
  std::vector<std::string> take() { return std::exchange(seen_, {}); }

 private:
  std::vector<std::string> seen_;
};

}  // namespace tundel::test
