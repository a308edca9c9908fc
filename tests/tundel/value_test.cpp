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
  EXPECT_EQ(Value("text").type(), Value::Type::String);  // not bool
  EXPECT_EQ(Value(std::string_view("x")).type(), Value::Type::String);
  EXPECT_EQ(Value(Bytes("ab")).type(), Value::Type::Bytes);
  EXPECT_EQ(Value(ValueList{1, 2}).type(), Value::Type::List);
  EXPECT_EQ(Value(ValueMap{{"a", 1}}).type(), Value::Type::Map);
  EXPECT_EQ(Value(Duration{5}).type(), Value::Type::Duration);
  EXPECT_EQ(Value(std::shared_ptr<Control>()).type(), Value::Type::Null);
}

TEST(Value, NumbersConvertButOtherKindsFallBack) {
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
  EXPECT_NE(a, c) << "key order is part of a map's identity on the wire";
  EXPECT_NE(Value(1), Value(1.0));
  Value copy = a;
  EXPECT_EQ(copy.asMap(), a.asMap()) << "copies share the payload";
}

TEST(ValueMap, SetKeepsPositionAndRemoveDrops) {
  ValueMap m{{"a", 1}, {"b", 2}, {"c", 3}};
  m.set("b", 20);
  m.set("d", 4);
  EXPECT_TRUE(m.remove("a"));
  EXPECT_FALSE(m.remove("a"));
  std::string order;
  for (const auto& [k, v] : m) order += k + "=" + std::to_string(v.toInt()) + " ";
  EXPECT_EQ(order, "b=20 c=3 d=4 ");
  EXPECT_TRUE(m["zz"].isNull());
  EXPECT_EQ(Value(m)["c"].toInt(), 3);
}

TEST(Value, DebugStringReadsLikeTheBackendsValues) {
  Value v = ValueMap{{"a", ValueList{1, 2.5, true, nullptr}}, {"b", 1.0}};
  EXPECT_EQ(v.debugString(), "{a: [1, 2.5, true, null], b: 1.0}");
}

}  // namespace
}  // namespace tundel
