/*
 * Tests the protocol Value type and its ordered ValueMap. The Value cases cover which kind each
 * constructor picks, lenient conversions with fallbacks, deep equality where key order counts,
 * copies that share their payload, strings of many lengths and the debug text. The ValueMap cases
 * cover set keeping an entry's position, append adding a duplicate that the earlier entry shadows,
 * remove, copies and iteration. They run at map sizes on both sides of where the map starts
 * keeping an index, plus 200000-key runs that would take minutes if each lookup scanned or each
 * removal shifted entries.
 */
#include "tundel/protocol/value.h"

#include <gtest/gtest.h>

namespace tundel {
namespace {

TEST(Value, ConstructorsPickTheExpectedKind) {
  EXPECT_EQ(Value().type(), Value::Type::Null);
  EXPECT_EQ(Value(true).type(), Value::Type::Bool);
  EXPECT_EQ(Value(3).type(), Value::Type::Int);
  EXPECT_EQ(Value(uint8_t{3}).type(), Value::Type::Int);
  EXPECT_EQ(Value(3.0).type(), Value::Type::Double);
  // A const char* could convert to bool; this check pins it to String.
  EXPECT_EQ(Value("text").type(), Value::Type::String);  // not bool
  EXPECT_EQ(Value(std::string_view("x")).type(), Value::Type::String);
  EXPECT_EQ(Value(Bytes("ab")).type(), Value::Type::Bytes);
  EXPECT_EQ(Value(ValueList{1, 2}).type(), Value::Type::List);
  EXPECT_EQ(Value(ValueMap{{"a", 1}}).type(), Value::Type::Map);
  EXPECT_EQ(Value(Duration{5}).type(), Value::Type::Duration);
  // A null Control pointer yields the Null kind.
  EXPECT_EQ(Value(std::shared_ptr<Control>()).type(), Value::Type::Null);
}

TEST(Value, NumbersConvertButOtherKindsFallBack) {
  // toInt truncates 2.9 to 2. A string, or a double beyond the int64 range, returns the given
  // fallback.
  EXPECT_EQ(Value(2.9).toInt(), 2);
  EXPECT_EQ(Value(7).toDouble(), 7.0);
  EXPECT_EQ(Value("7").toInt(-1), -1);
  EXPECT_EQ(Value(1e300).toInt(-1), -1);
  EXPECT_EQ(Value(1).toBool(true), true);
  EXPECT_EQ(Value(5).toString("none"), "none");
}

TEST(Value, DeepEqualityAndSharedCopies) {
  Value a = ValueMap{{"x", ValueList{1, "two", 3.0}}, {"y", nullptr}};
  Value b = ValueMap{{"x", ValueList{1, "two", 3.0}}, {"y", nullptr}};
  Value c = ValueMap{{"y", nullptr}, {"x", ValueList{1, "two", 3.0}}};
  EXPECT_EQ(a, b);
  // Int 1 and double 1.0 also compare unequal: the kind is part of equality.
  EXPECT_NE(a, c) << "key order is part of a map's identity on the wire";
  EXPECT_NE(Value(1), Value(1.0));
  Value copy = a;
  // asMap returns the same pointer for both, so the copy shares the map rather than duplicating
  // it.
  EXPECT_EQ(copy.asMap(), a.asMap()) << "copies share the payload";
}

TEST(ValueMap, SetKeepsPositionAndRemoveDrops) {
  ValueMap m{{"a", 1}, {"b", 2}, {"c", 3}};
  // Setting "b" replaces its value in place, while "d" is new and goes last. After "a" is removed
  // the order is b=20, c=3, d=4.
  m.set("b", 20);
  m.set("d", 4);
  EXPECT_TRUE(m.remove("a"));
  EXPECT_FALSE(m.remove("a"));
  std::string order;
  for (const auto& [k, v] : m) order += k + "=" + std::to_string(v.toInt()) + " ";
  EXPECT_EQ(order, "b=20 c=3 d=4 ");
  // A missing key reads as null.
  EXPECT_TRUE(m["zz"].isNull());
  EXPECT_EQ(Value(m)["c"].toInt(), 3);
}

// Sizes on both sides of where the map starts to keep an index.
class ValueMapOfSize : public ::testing::TestWithParam<int> {
 protected:
  static std::string key(int i) { return "key" + std::to_string(i); }
  ValueMap filled() const {
    ValueMap m;
    for (int i = 0; i < GetParam(); ++i) m.set(key(i), i);
    return m;
  }
};

// Traced for n=3: key0 becomes -1, key2 gains an appended duplicate, key1 (n/2) is removed and
// "new" is added. The copy then holds key0, key2, key2, new, which is n+1 entries. A later change
// to m must not show in the copy.
TEST_P(ValueMapOfSize, FindsEveryKeyInInsertionOrderAfterEachEdit) {
  const int n = GetParam();
  ValueMap m = filled();
  m.set(key(0), -1);               // replaced in place
  m.append(key(n - 1), "shadowed");  // the earlier entry keeps answering
  ASSERT_TRUE(m.remove(key(n / 2)));
  m.set("new", "last");

  const ValueMap copy = m;
  m.set(key(1), "changed after the copy");

  for (int i = 0; i < n; ++i) {
    SCOPED_TRACE(i);
    const Value* found = copy.find(key(i));
    if (i == n / 2) {
      EXPECT_EQ(found, nullptr);
      continue;
    }
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(*found, Value(i == 0 ? -1 : i));
  }
  EXPECT_EQ(copy["new"], Value("last"));
  EXPECT_EQ(m[key(1)], Value("changed after the copy"));
  EXPECT_FALSE(copy.contains("absent"));

  std::vector<std::string> order;
  for (const auto& entry : copy) order.push_back(entry.first);
  ASSERT_EQ(order.size(), size_t(n) + 1);
  EXPECT_EQ(order.front(), key(0));
  EXPECT_EQ(order[size_t(n) - 2], key(n - 1));
  EXPECT_EQ(order[size_t(n) - 1], key(n - 1)) << "the appended duplicate";
  EXPECT_EQ(order.back(), "new");
}

// The sizes bunch around 32, with small and large values at either end.
INSTANTIATE_TEST_SUITE_P(AroundTheIndex, ValueMapOfSize, ::testing::Values(3, 31, 32, 33, 100, 2000));

TEST(ValueMap, ManyKeysFillAndReadInLinearTime) {
  // A scan per key would take minutes here; keys share a long prefix as
  // property paths do.
  constexpr int kKeys = 200000;
  // Keys share a 48-character prefix, so every comparison reads past it. The second pass sets each
  // key to i+1 in place: the size stays 200000, key 0 holds 1 and the last key holds 200000.
  const std::string prefix(48, 'k');
  ValueMap m;
  for (int i = 0; i < kKeys; ++i) m.set(prefix + std::to_string(i), i);
  for (int i = 0; i < kKeys; ++i) m.set(prefix + std::to_string(i), i + 1);
  ASSERT_EQ(m.size(), size_t(kKeys));
  EXPECT_EQ(m[prefix + "0"], Value(1));
  EXPECT_EQ(m[prefix + std::to_string(kKeys - 1)], Value(kKeys));
  EXPECT_EQ(m.begin()->first, prefix + "0");
}

TEST_P(ValueMapOfSize, RemovingMostKeysKeepsTheRestInOrderBothWays) {
  const int n = GetParam();
  ValueMap m = filled();
  std::vector<std::string> kept;
  for (int i = 0; i < n; ++i) {
    // Every third key is kept and the rest are removed, with a lookup after each removal. key1 is
    // then set again and lands at the end; for n=3 the result is key0, key1.
    if (i % 3 == 0) {
      kept.push_back(key(i));
      continue;
    }
    ASSERT_TRUE(m.remove(key(i)));
    EXPECT_FALSE(m.contains(key(i)));
    EXPECT_TRUE(m.contains(key(0))) << "a lookup between removals";
  }
  m.set(key(1), "back at the end");
  kept.push_back(key(1));
  ASSERT_EQ(m.size(), kept.size());

  std::vector<std::string> forward, backward;
  for (const auto& entry : m) forward.push_back(entry.first);
  // The walk steps back from end(), so the iterators must move both ways across the removed slots.
  for (auto it = m.end(); it != m.begin();) backward.insert(backward.begin(), (--it)->first);
  EXPECT_EQ(forward, kept);
  EXPECT_EQ(backward, kept);

  ValueMap same;
  for (const std::string& k : kept) same.set(k, m[k]);
  EXPECT_EQ(m, same);
  // The map, and a copy of it, must equal a map built fresh from the kept keys alone.
  EXPECT_EQ(ValueMap(m), same) << "a copy drops the removed entries";
  for (int i = 0; i < n; ++i) EXPECT_EQ(m.contains(key(i)), i % 3 == 0 || i == 1) << key(i);
  EXPECT_EQ(m[key(1)], Value("back at the end"));
}

TEST(ValueMap, ManyKeysRemovedOneByOneInLinearTime) {
  // Moving every later entry up per removal would take minutes here.
  constexpr int kKeys = 200000;
  ValueMap m;
  for (int i = 0; i < kKeys; ++i) m.set(std::to_string(i), i);
  // Each step removes key i and sets key i+1 to -i. The last key was last set when i was kKeys-2,
  // so it holds -(kKeys-2).
  for (int i = 0; i < kKeys - 1; ++i) {
    ASSERT_TRUE(m.remove(std::to_string(i)));
    m.set(std::to_string(i + 1), -i);  // a write between removals
  }
  ASSERT_EQ(m.size(), 1u);
  EXPECT_EQ(m.begin()->first, std::to_string(kKeys - 1));
  EXPECT_EQ(m[std::to_string(kKeys - 1)], Value(-(kKeys - 2)));
}

TEST(Value, StringsOfEveryLengthReadBackAndCompare) {
  // Short strings are stored inline, longer ones shared; nothing else shows.
  for (size_t length : {0, 1, 15, 16, 22, 23, 24, 100, 5000}) {
    SCOPED_TRACE(length);
    const std::string text(length, 'x');
    const Value v(text);
    const Value copy = v;
    ASSERT_TRUE(v.isString());
    EXPECT_STREQ(v.typeName(), "String");
    EXPECT_EQ(*v.asString(), text);
    EXPECT_EQ(copy, v);
    EXPECT_EQ(Value(std::string_view(text)), v);
    EXPECT_NE(Value(text + "y"), v);
    EXPECT_EQ(copy.toString(), text);
    // A string and bytes with the same content are unequal, because the kind differs.
    EXPECT_NE(v, Value(Bytes(QByteArray::fromStdString(text))));
  }
}

TEST(Value, DebugStringReadsLikeTheBackendsValues) {
  Value v = ValueMap{{"a", ValueList{1, 2.5, true, nullptr}}, {"b", 1.0}};
  // Keys are printed unquoted, and the double 1.0 prints as "1.0" so it reads differently from the
  // int 1.
  EXPECT_EQ(v.debugString(), "{a: [1, 2.5, true, null], b: 1.0}");
}

}  // namespace
}  // namespace tundel
