/*
 * Checks the copy-on-write optional: copies share one value until a non-const access writes
 * through one of them, comparisons go by contents, and values convert to and from std::optional.
 */
#include "ui/foundation/shared_optional.h"

#include "ui/painting/box_decoration.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ui {
namespace {

TEST(SharedOptional, CopiesShareUntilOneIsWritten) {
  BoxDecoration original{.border = Border::all(BorderSide{.color = Color(0xFFFF0000), .width = 1})};
  BoxDecoration copy = original;
  // std::as_const reads without the non-const access that would detach a copy, so equal addresses
  // show that the border is shared.
  EXPECT_EQ(&*std::as_const(copy).border, &*std::as_const(original).border);

  // Writing through the non-const arrow while the border is shared gives copy its own border and
  // leaves original's width at 1.
  copy.border->top.width = 5;
  EXPECT_EQ(original.border->top.width, 1);
  EXPECT_EQ(copy.border->top.width, 5);
  EXPECT_NE(copy, original);

  // A value no one else holds is written in place.
  const Border* before = &*std::as_const(copy).border;
  copy.border->left.width = 7;
  EXPECT_EQ(&*std::as_const(copy).border, before);
}

TEST(SharedOptional, ComparesByValue) {
  const SharedOptional<std::string> a = std::string("x");
  const SharedOptional<std::string> b = std::string("x");
  const SharedOptional<std::string> empty;
  EXPECT_EQ(a, b);  // two values, equal contents
  EXPECT_NE(a, empty);
  EXPECT_EQ(empty, SharedOptional<std::string>());
  EXPECT_EQ(empty, std::nullopt);
  EXPECT_EQ(a, std::string("x"));
  EXPECT_NE(empty, std::string("x"));
  EXPECT_EQ(a, std::optional<std::string>("x"));
  EXPECT_EQ(empty, std::optional<std::string>());
  EXPECT_NE(empty, std::optional<std::string>("x"));
}

TEST(SharedOptional, MovesBetweenStdOptional) {
  SharedOptional<std::vector<int>> list = std::optional<std::vector<int>>(std::vector<int>{1, 2});
  const std::optional<std::vector<int>> back = list;
  ASSERT_TRUE(back);
  EXPECT_EQ(*back, (std::vector<int>{1, 2}));
  list = std::optional<std::vector<int>>();
  EXPECT_FALSE(list);
  EXPECT_EQ(list.value_or(std::vector<int>{3}), (std::vector<int>{3}));
  // As with std::optional, value() on an empty one throws instead of returning.
  EXPECT_THROW((void)list.value(), std::bad_optional_access);
}

}  // namespace
}  // namespace ui
