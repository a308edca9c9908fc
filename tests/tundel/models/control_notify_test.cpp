// Change notification and events: where a notification goes, listeners that
// change the list or drop the control mid-notification, and which events
// reach the session.
#include "model_test_support.h"

#include <gtest/gtest.h>

namespace tundel {
namespace {

using test::DebugLines;
using test::NotificationLog;
using test::RecordingSession;
using test::wire;
using Names = std::vector<std::string>;
using Event = RecordingSession::Event;

// Row#1 holds C#2, whose "_b" holds Text#3, and Button#4. Of the button's three event flags only
// on_click counts as a subscription: on_hover is false and on_focus is the string "true", not a
// boolean.
constexpr const char* kTree = R"({"_c": "Row", "_i": 1, "controls": [
    {"_c": "C", "_i": 2, "_b": {"_c": "Text", "_i": 3}}, {"_c": "Button", "_i": 4, "on_click": true,
     "on_hover": false, "on_focus": "true"}]})";

TEST(ControlNotify, GoesToListenersOrUpToTheParent) {
  RecordingSession session;
  ControlRef row = session.build(kTree);
  NotificationLog log;
  for (int64_t id : {1, 2, 3, 4}) log.watch(session.controlsIndex().get(id));
  DebugLines debug;

  // With all four controls watched, only Text#3's own listener fires, because Text#3 has no reason
  // to pass the notification up.
  session.controlsIndex().get(3)->notify();
  EXPECT_EQ(log.take(), Names{"Text#3"});
  session.controlsIndex().get(2)->notify();
  // C#2's own listener is skipped: its notification goes straight to Row#1's listeners.
  EXPECT_EQ(log.take(), Names{"Row#1"}) << "a component passes its notifications up";

  ControlRef button = session.controlsIndex().get(4);
  // Once this flag is set, Button#4's notification goes to its parent Row#1 instead of its own
  // listeners.
  button->setNotifyParent(true);  // a configuration child its parent renders
  button->notify();
  EXPECT_EQ(log.take(), Names{"Row#1"});
  // One "Notify" debug line is written for each control a notification passes through, including
  // C#2 and Button#4, whose listeners are not called.
  EXPECT_EQ(debug.startingWith("Notify"), (Names{"Notify Text(3)", "Notify C(2)", "Notify Row(1)", "Notify Button(4)",
                                                 "Notify Row(1)"}));
}

TEST(ControlNotify, ParentNotifyingPropertiesAreJustVisible) {
  RecordingSession session;
  ControlRef row = session.build(kTree);
  NotificationLog log;
  log.watch(row);
  ControlRef button = session.controlsIndex().get(4);
  // "width" is not a parent-notifying property, so Row#1 hears nothing. "visible" is, and it is
  // the only entry in that list.
  button->notifyParentIfPropertyChanged("width");
  EXPECT_TRUE(log.take().empty());
  button->notifyParentIfPropertyChanged("visible");
  EXPECT_EQ(log.take(), Names{"Row#1"});
  EXPECT_EQ(Control::parentNotifyingProperties(), Names{"visible"});
}

// The first listener removes the second and adds a new one. On the first notify, the removed
// listener is not called and the new one waits. On the second notify, the first listener runs
// again, then the listener it added in round one runs; the one it adds in round two waits again.
TEST(ControlNotify, ListenersRemovedDuringANotificationAreNotCalled) {
  RecordingSession session;
  ControlRef text = session.build(R"({"_c": "Text", "_i": 1})");
  Names calls;
  ListenerId second = 0;
  text->addListener([&] {
    calls.push_back("first");
    text->removeListener(second);
    text->addListener([&] { calls.push_back("added"); });
  });
  second = text->addListener([&] { calls.push_back("second"); });
  text->notify();
  EXPECT_EQ(calls, Names{"first"});
  text->notify();
  EXPECT_EQ(calls, (Names{"first", "first", "added"}));
}

// The first listener drops the only ControlRef to the control. The control has to stay alive until
// every listener in this notification has run, and only then leave the index.
TEST(ControlNotify, AListenerMayDropTheLastReference) {
  RecordingSession session;
  ControlRef holder = session.build(R"({"_c": "Text", "_i": 1})");
  Control* raw = holder.get();
  int after = 0;
  holder->addListener([&] { holder.reset(); });
  holder->addListener([&] { ++after; });
  // The raw pointer is used because holder is reset during the call.
  raw->notify();  // must not free the control under its own loop
  EXPECT_EQ(after, 1);
  EXPECT_FALSE(session.controlsIndex().get(1)) << "released once the notification finished";
}

// Only click reaches the session. Hover is switched off, focus holds a string, and long_press has
// no flag at all. triggerEventWithoutSubscribers sends "view_pop" without checking any
// subscription.
TEST(ControlEvents, OnlySubscribedEventsAreSent) {
  RecordingSession session;
  ControlRef row = session.build(kTree);
  ControlRef button = session.controlsIndex().get(4);
  DebugLines debug;

  button->triggerEvent("click", wire(R"({"x": 1})"));
  button->triggerEvent("hover");
  button->triggerEvent("focus");  // "true" as text is not a subscription
  button->triggerEvent("long_press");
  button->triggerEventWithoutSubscribers("view_pop", "/a");

  // Each event reaches the session as control id, event name and its data as text. Calls without
  // data send nothing as their data text.
  EXPECT_EQ(session.events, (std::vector<Event>{{4, "click", "{x: 1}"}, {4, "view_pop", "/a"}}));
  // Only the sent click writes an on_ debug line; the bypassed view_pop writes none.
  EXPECT_EQ(debug.startingWith("Button(4).on_"), Names{"Button(4).on_click({x: 1})"});
}

}  // namespace
}  // namespace tundel
