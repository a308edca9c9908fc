/*
 * Checks equality, hashing and null-ness of keys: value keys, keys compared by pointer identity or
 * by instance, and global keys with their record lookup.
 */
#include "ui/foundation/key.h"

#include <unordered_set>

#include <gtest/gtest.h>

namespace ui {
namespace {

TEST(Key, ValueKeysCompareWithinKindOnly) {
  EXPECT_EQ(ValueKey("a"), ValueKey(std::string("a")));
  // Value keys compare their kind as well as their value, so the string, int, double and bool
  // versions differ.
  EXPECT_NE(Key(ValueKey("1")), Key(ValueKey(1)));
  EXPECT_NE(Key(ValueKey(1)), Key(ValueKey(1.0)));
  EXPECT_NE(Key(ValueKey(true)), Key(ValueKey(1)));
  EXPECT_NE(Key(ValueKey::other("x")), Key(ValueKey("x")));
  // Both integer widths count as one kind.
  EXPECT_EQ(ValueKey(int64_t{7}), ValueKey(7));
  EXPECT_TRUE(Key().isNull());
  EXPECT_FALSE(Key(ValueKey(0)).isNull());
}

TEST(Key, IdentityKeys) {
  int a = 0, b = 0;
  EXPECT_EQ(ObjectKey(&a), ObjectKey(&a));
  EXPECT_NE(ObjectKey(&a), ObjectKey(&b));
  const UniqueKey u;
  const Key copy = u;
  EXPECT_EQ(copy, u);
  // Each UniqueKey or GlobalKey that is constructed differs from every other one; only copies
  // compare equal.
  EXPECT_NE(Key(UniqueKey()), Key(UniqueKey()));
  const GlobalKey g("nav");
  const Key asKey = g;
  EXPECT_EQ(asKey, g);
  EXPECT_NE(Key(GlobalKey("nav")), Key(g));  // same label, different key
  EXPECT_EQ(GlobalKey::fromKey(asKey).record(), g.record());
  EXPECT_EQ(GlobalKey::fromKey(ValueKey(1)).record(), nullptr);
  EXPECT_EQ(g.currentElement(), nullptr);
  EXPECT_EQ(g.toString(), "[GlobalKey nav]");
}

TEST(Key, HashesAgreeWithEquality) {
  // Four values that differ only in kind stay four distinct entries.
  std::unordered_set<Key> set{ValueKey("a"), ValueKey(1), ValueKey(1.0), ValueKey(true)};
  EXPECT_EQ(set.size(), 4u);
  EXPECT_TRUE(set.contains(ValueKey("a")));
  EXPECT_FALSE(set.contains(ValueKey("b")));
}

}  // namespace
}  // namespace ui
