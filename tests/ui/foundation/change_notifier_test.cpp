/*
 * Checks ChangeNotifier's listener list when callbacks add, remove or destroy during
 * notifyListeners, and when many listeners come and go. ListenerSubscription removes its listener
 * when reset, assigned over, moved from or scope-ended, and reports a null target once its
 * notifier is freed. ValueNotifier calls listeners only when setValue changes the value.
 */
#include "ui/foundation/change_notifier.h"

#include <functional>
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
    n.removeListener(second);                    // removed before its turn: not called
    n.addListener([&] { calls.push_back(9); });  // added: waits for the next round
  });
  second = n.addListener([&] { calls.push_back(2); });
  n.notifyListeners();
  EXPECT_EQ(calls, (std::vector<int>{1}));
  calls.clear();
  // Second round: listener 1 runs and adds yet another listener, and the one added in the first
  // round now runs.
  n.notifyListeners();
  EXPECT_EQ(calls, (std::vector<int>{1, 9}));
}

TEST(ChangeNotifier, ListenerMayDestroyTheNotifier) {
  auto n = std::make_unique<ChangeNotifier>();
  int after = 0;
  // The first listener frees the notifier in the middle of notifyListeners; the round stops
  // without calling the second.
  n->addListener([&] { n.reset(); });
  n->addListener([&] { ++after; });
  n->notifyListeners();
  EXPECT_EQ(n, nullptr);
  EXPECT_EQ(after, 0);
}

TEST(ListenerSubscription, LetsGoOfALiveNotifierAndNeverTouchesAFreedOne) {
  // Each way a subscription lets go of its target.
  const std::function<void(ListenerSubscription&)> letGo[] = {
      [](ListenerSubscription& s) { s.reset(); },
      [](ListenerSubscription& s) { s = ListenerSubscription(); },
      [](ListenerSubscription& s) { ListenerSubscription moved(std::move(s)); },
  };
  for (size_t i = 0; i < std::size(letGo); ++i) {
    ChangeNotifier live;
    // Registering on construction makes live the target, so letting go must leave it with no
    // listeners.
    ListenerSubscription kept(live, [] {});
    EXPECT_EQ(kept.target(), &live) << i;
    letGo[i](kept);
    EXPECT_FALSE(live.hasListeners()) << i;

    auto freed = std::make_unique<ChangeNotifier>();
    // The notifier is freed before the subscription, which then reports a null target; letting go
    // afterwards must not reach the freed notifier.
    ListenerSubscription outliving(*freed, [] {});
    freed.reset();
    EXPECT_EQ(outliving.target(), nullptr) << i;
    letGo[i](outliving);
  }
}

TEST(ValueNotifier, NotifiesOnlyOnChange) {
  ValueNotifier<int> v(1);
  int count = 0;
  {
    ListenerSubscription sub(v, [&] { ++count; });
    // 1 equals the current value, so only the first setValue(2) notifies; leaving the block
    // removes the listener.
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

TEST(ChangeNotifier, ManyListenersComeAndGoInAnyOrder) {
  // Enough to make the list compact itself on the way.
  ChangeNotifier n;
  std::vector<int> calls;
  std::vector<ListenerId> ids;
  // 100 listeners; keeping only those where i % 10 == 3 leaves 10, called in the order they were
  // added.
  for (int i = 0; i < 100; ++i) ids.push_back(n.addListener([&calls, i] { calls.push_back(i); }));
  for (int i = 0; i < 100; ++i)
    if (i % 10 != 3) n.removeListener(ids[i]);
  n.removeListener(ids[5]);  // already gone: ignored
  n.notifyListeners();
  EXPECT_EQ(calls, (std::vector<int>{3, 13, 23, 33, 43, 53, 63, 73, 83, 93}));
  for (int i = 3; i < 100; i += 10) n.removeListener(ids[i]);
  EXPECT_FALSE(n.hasListeners());
  calls.clear();
  // After all are removed, a new listener is still added and called.
  n.addListener([&] { calls.push_back(-1); });
  n.notifyListeners();
  EXPECT_EQ(calls, (std::vector<int>{-1}));
}

}  // namespace
}  // namespace ui
