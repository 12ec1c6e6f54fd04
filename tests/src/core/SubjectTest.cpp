/*
 * Pins down when a Subject calls its subscribers and in what order. Subscribing calls back at once
 * with init true and the current value; later assignments call back with init false, and only if
 * the new value differs. The value is stored first, then a snapshot of the registrations is
 * walked, so callbacks may subscribe and unsubscribe while a notification runs. The last test
 * covers receivers that are components and may be destroyed while still registered.
 */
#include "core/Subject.h"
#include "engine/core/World.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Veldmark::Core {
namespace {

using Call = std::pair<bool, int>;

// Of three assignments only 10 to 15 is a change, so two calls are recorded: the initial one and
// that one.
TEST(Subject, SubscribeCallsAtOnceThenOnEveryChange) {
  Subject<int> coins(10);
  std::vector<Call> calls;
  coins.Subscribe([&](bool init, const int& v) { calls.emplace_back(init, v); });
  coins = 10;  // equal: nothing
  coins = 15;
  coins = 15;
  EXPECT_EQ(calls, (std::vector<Call>{{true, 10}, {false, 15}}));
  EXPECT_EQ(coins.Value(), 15);
  EXPECT_EQ(static_cast<int>(coins), 15);
}

TEST(Subject, BoolHoldingTrueIsAnnouncedOnceOnSubscribe) {
  Subject<bool> visible(true);
  int calls = 0;
  visible.Subscribe([&](bool init, const bool& v) {
    EXPECT_TRUE(init);
    EXPECT_TRUE(v);
    ++calls;
  });
  EXPECT_EQ(calls, 1);
}

// The text is put together at run time so that the assigned string is a separate object with equal
// content: comparison must go by value. The initial call adds 0 and so does not count as a change.
TEST(Subject, EqualTextInAnotherObjectDoesNotNotify) {
  Subject<std::string> text(std::string("Level 3"));
  int changes = 0;
  text.Subscribe([&](bool init, const std::string&) { changes += init ? 0 : 1; });
  std::string same = "Level ";
  same += "3";
  text = same;
  EXPECT_EQ(changes, 0);
}

TEST(Subject, ValueIsStoredBeforeCallbacksAndRegistrationsAreSnapshotted) {
  Subject<int> s(0);
  std::vector<std::string> log;
  // Kept in a named object because the same callback has to be handed to both Subscribe and
  // Unsubscribe.
  Subject<int>::SubscriptionCallback second([&](bool init, const int& v) {
    if (!init) log.push_back("second " + std::to_string(v));
  });
  s.Subscribe([&](bool init, const int&) {
    if (init) return;
    log.push_back("first sees " + std::to_string(s.Value()));
    s.Unsubscribe(second);  // still called by this notification
    s.Subscribe([&](bool i, const int& x) {
      log.push_back(std::string(i ? "late init " : "late ") + std::to_string(x));
    });
  });
  s.Subscribe(second);
  s = 4;
  // The late subscriber gets its initial call inside the first callback, hence before "second 4".
  // It has no "late 4" entry because it was not in the snapshot taken for this change.
  EXPECT_EQ(log, (std::vector<std::string>{"first sees 4", "late init 4", "second 4"}));
}

struct View : engine::Component {
  std::vector<Call> calls;
  void OnCoins(bool init, const int& v) { calls.emplace_back(init, v); }
};

// A receiver and method pair identifies a registration, yet adding it twice keeps both. One
// Unsubscribe takes away just one of them: value 2 arrives twice, value 3 once.
TEST(Subject, ReceiverPlusOperationIdentityAndDestroyedReceivers) {
  engine::World world;
  auto* view = world.CreateObject("View")->AddComponent<View>();
  Subject<int> coins(1);
  coins.Subscribe(view, &View::OnCoins);
  coins.Subscribe(view, &View::OnCoins);  // twice: called twice
  coins = 2;
  coins.Unsubscribe(view, &View::OnCoins);
  coins = 3;
  // Read before the view is destroyed, since its list goes with it.
  EXPECT_EQ(view->calls,
            (std::vector<Call>{{true, 1}, {true, 1}, {false, 2}, {false, 2}, {false, 3}}));
  world.Destroy(&view->Object());
  coins = 4;  // the destroyed receiver is skipped, never called
  world.StepFrame(0.01);
  coins = 5;
  // Reaching this point is the result: neither assignment, before or after the frame that
  // completes the destruction, called into the dead view.
  SUCCEED();
}

}  // namespace
}  // namespace Veldmark::Core
