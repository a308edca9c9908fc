#include "ui/foundation/change_notifier.h"

#include <memory>
#include <vector>

#include <gtest/gtest.h>

namespace ui {
namespace {

TEST(ChangeNotifier, ListenersMayChangeTheListDuringNotify) {
  ChangeNotifier n;
  std::vector<int> calls;
  ListenerId second = 0;
  n.addListener([&] {
    calls.push_back(1);
    n.removeListener(second);                        // removed before its turn: not called
    n.addListener([&] { calls.push_back(9); });      // added: waits for the next round
  });
  second = n.addListener([&] { calls.push_back(2); });
  n.notifyListeners();
  EXPECT_EQ(calls, (std::vector<int>{1}));
  calls.clear();
  n.notifyListeners();
  EXPECT_EQ(calls, (std::vector<int>{1, 9}));
}

TEST(ChangeNotifier, ListenerMayDestroyTheNotifier) {
  auto n = std::make_unique<ChangeNotifier>();
  int after = 0;
  n->addListener([&] { n.reset(); });
  n->addListener([&] { ++after; });
  n->notifyListeners();
  EXPECT_EQ(n, nullptr);
  EXPECT_EQ(after, 0);
}

TEST(ValueNotifier, NotifiesOnlyOnChange) {
  ValueNotifier<int> v(1);
  int count = 0;
  {
    ListenerSubscription sub(v, [&] { ++count; });
    v.setValue(1);
    v.setValue(2);
    v.setValue(2);
    EXPECT_EQ(count, 1);
    EXPECT_TRUE(v.hasListeners());
  }
  EXPECT_FALSE(v.hasListeners());
  v.setValue(3);
  EXPECT_EQ(count, 1);
}

}  // namespace
}  // namespace ui
