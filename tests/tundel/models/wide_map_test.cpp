// Controls with very many properties, through the two ways the backend hands
// them over: a patch that adds the control, and an update merged into the
// page (as the registration answer's page patch is). A scan per key would
// take minutes at this size.
#include "model_test_support.h"

#include <gtest/gtest.h>

namespace tundel {
namespace {

using test::RecordingSession;

constexpr int kKeys = 200000;

// Keys that share a long prefix, as generated property names do.
std::string keyOf(int i) { return std::string(48, 'p') + std::to_string(i); }

ValueMap wideProperties(int offset) {
  ValueMap props;
  props.reserve(kKeys + 2);
  for (int i = 0; i < kKeys; ++i) props.append(keyOf(i), i + offset);
  return props;
}

TEST(WideMap, PatchAddsAControlWithManyProperties) {
  RecordingSession session;
  ControlRef page = session.build(R"({"_c": "Page", "_i": 1, "controls": []})");
  ValueMap control = wideProperties(0);
  control.append("_c", "Text");
  control.append("_i", 2);
  page->applyPatch(Value(ValueList{ValueList{0, ValueMap{{"controls", ValueList{1}}}},
                                   ValueList{1, 1, 0, std::move(control)}}));

  ControlRef added = session.controlsIndex().get(2);
  ASSERT_TRUE(added);
  EXPECT_EQ(added->properties().size(), size_t(kKeys));
  EXPECT_EQ(added->getInt(keyOf(kKeys - 1)), kKeys - 1);
}

TEST(WideMap, UpdateMergesManyPropertiesIntoThePage) {
  RecordingSession session;
  ControlRef page = session.build(R"({"_c": "Page", "_i": 1})");
  EXPECT_TRUE(page->update(wideProperties(0), true));
  EXPECT_TRUE(page->update(wideProperties(1), true)) << "every key is found and replaced";
  EXPECT_EQ(page->properties().size(), size_t(kKeys));
  EXPECT_EQ(page->getInt(keyOf(0)), 1);
  EXPECT_EQ(page->properties().begin()->first, keyOf(0));
}

}  // namespace
}  // namespace tundel
