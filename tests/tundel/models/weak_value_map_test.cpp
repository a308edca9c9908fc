// The session's index: weak entries that vanish with their controls, with the
// debug lines that trace it.
#include "tundel/models/weak_value_map.h"

#include "model_test_support.h"

#include <gtest/gtest.h>

namespace tundel {
namespace {

using test::DebugLines;
using test::RecordingSession;
using Names = std::vector<std::string>;

// The index must not own controls. A use_count of 1 right after build shows it holds no second
// owning reference. Releasing that one owner both empties slot 7 and emits exactly one finalizer
// trace line.
TEST(WeakValueMap, EntryGoesWhenTheControlIsReleased) {
  RecordingSession session;
  DebugLines debug;
  ControlRef text = session.build(R"({"_c": "Text", "_i": 7})");
  ASSERT_EQ(session.controlsIndex().get(7), text);
  EXPECT_EQ(text.use_count(), 1) << "the index does not own it";
  text.reset();
  EXPECT_FALSE(session.controlsIndex().get(7));
  EXPECT_EQ(session.controlsIndex().size(), 0u);
  EXPECT_EQ(debug.startingWith("WeakValueMap"), Names{"WeakValueMap.finalizer: 7"});
}

// The second build with id 7 replaces the entry. Releasing the first control must neither evict
// the second nor trace anything; only releasing the second fires the finalizer.
TEST(WeakValueMap, StoringAgainCancelsTheOldHook) {
  RecordingSession session;
  DebugLines debug;
  ControlRef first = session.build(R"({"_c": "Text", "_i": 7})");
  ControlRef second = session.build(R"({"_c": "Text", "_i": 7, "value": 2})");
  EXPECT_EQ(session.controlsIndex().get(7), second);
  first.reset();
  EXPECT_EQ(session.controlsIndex().get(7), second);
  EXPECT_TRUE(debug.startingWith("WeakValueMap").empty());
  second.reset();
  EXPECT_EQ(debug.startingWith("WeakValueMap"), Names{"WeakValueMap.finalizer: 7"});
}

// remove reports whether an entry existed, so the second call returns false. Both calls trace a
// remove line. The later release traces no finalizer, because removal cancelled the hook.
TEST(WeakValueMap, ExplicitRemovalCancelsTheHook) {
  RecordingSession session;
  DebugLines debug;
  ControlRef text = session.build(R"({"_c": "Text", "_i": 7})");
  EXPECT_TRUE(session.controlsIndex().remove(7));
  EXPECT_FALSE(session.controlsIndex().remove(7));
  EXPECT_FALSE(session.controlsIndex().get(7));
  text.reset();
  EXPECT_EQ(debug.startingWith("WeakValueMap"), (Names{"WeakValueMap.remove: 7", "WeakValueMap.remove: 7"}));
}

// The session, and with it the index, is destroyed while the control is still held. The recorder
// is created afterwards, so only lines from the release itself can appear.
TEST(WeakValueMap, ControlsMayOutliveTheMap) {
  ControlRef survivor;
  {
    RecordingSession session;
    survivor = session.build(R"({"_c": "Text", "_i": 7})");
  }
  DebugLines debug;
  survivor.reset();  // its hook finds no map and does nothing
  EXPECT_TRUE(debug.startingWith("WeakValueMap").empty());
}

// A map used on its own, outside a session. Storing nullptr leaves no entry, and a key never
// stored looks up as empty.
TEST(WeakValueMap, AFreshMapStoresAndLooksUp) {
  RecordingSession session;
  WeakValueMap map;
  ControlRef text = session.build(R"({"_c": "Text", "_i": 7})");
  map.set(70, text);
  map.set(71, nullptr);
  EXPECT_EQ(map.get(70), text);
  EXPECT_FALSE(map.contains(71));
  EXPECT_FALSE(map.get(99));
}

}  // namespace
}  // namespace tundel
