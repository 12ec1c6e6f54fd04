/*
 * Tests the order in which a callback list calls its entries, how entries are compared for
 * removal, and what happens when the list or a receiver changes during a call. Callbacks are built
 * from a receiver and a method, from a free callable, or from a callable tied to an owner.
 */
#include "engine/core/Callback.h"
#include "engine/core/World.h"

#include <gtest/gtest.h>

#include <vector>

namespace engine {
namespace {

// `calls` must be set before the first notification, as OnValue dereferences it unchecked. The id
// goes into the hundreds: id 2 with value 1 gives 201.
struct Listener : Component {
  std::vector<int>* calls = nullptr;
  int id = 0;
  void OnValue(int v) { calls->push_back(id * 100 + v); }
};

TEST(CallbackList, CallsInOrderAndSkipsDestroyedReceiversEvenMidNotification) {
  World world;
  std::vector<int> calls;
  auto* a = world.CreateObject("A")->AddComponent<Listener>();
  auto* b = world.CreateObject("B")->AddComponent<Listener>();
  a->calls = b->calls = &calls;
  a->id = 1;
  b->id = 2;
  CallbackList<int> list;
  list.Add(Callback<int>::Bind(a, &Listener::OnValue));
  // A free callable in the middle destroys the next receiver.
  list.Add(Callback<int>([&](int) { world.Destroy(&b->Object()); }));
  list.Add(Callback<int>::Bind(b, &Listener::OnValue));
  list.Invoke(5);
  // 105 is id 1 with value 5. A call to the destroyed receiver would have added 205.
  EXPECT_EQ(calls, (std::vector<int>{105}));
}

TEST(CallbackList, IdentityIsReceiverPlusOperationAndRemovalTakesTheLatest) {
  World world;
  std::vector<int> calls;
  auto* a = world.CreateObject("A")->AddComponent<Listener>();
  a->calls = &calls;
  a->id = 1;
  auto* other = world.CreateObject("B")->AddComponent<Listener>();
  other->calls = &calls;
  other->id = 2;
  CallbackList<int> list;
  list.Add(Callback<int>::Bind(a, &Listener::OnValue));
  list.Add(Callback<int>::Bind(other, &Listener::OnValue));
  // The same callback may be in the list twice; this second entry is the one Remove takes below.
  list.Add(Callback<int>::Bind(a, &Listener::OnValue));
  EXPECT_EQ(Callback<int>::Bind(a, &Listener::OnValue), Callback<int>::Bind(a, &Listener::OnValue));
  EXPECT_FALSE(Callback<int>::Bind(a, &Listener::OnValue) ==
               Callback<int>::Bind(other, &Listener::OnValue));
  list.Remove(Callback<int>::Bind(a, &Listener::OnValue));
  list.Invoke(1);
  // The order tells which entry went: removing the earlier one would have given 201, 101.
  EXPECT_EQ(calls, (std::vector<int>{101, 201}));
  list.Remove(Callback<int>([](int) {}));  // not registered: nothing happens
  EXPECT_EQ(list.Count(), 2u);

  // A lambda has no method to compare, yet a copy of its Callback still counts as the same entry
  // and can remove it.
  Callback<int> lambda([&](int v) { calls.push_back(v); });
  Callback<int> copy = lambda;
  list.Add(lambda);
  list.Remove(copy);
  EXPECT_EQ(list.Count(), 2u);
}

TEST(CallbackList, ChangesDuringANotificationApplyToTheNextOne) {
  CallbackList<> list;
  int late = 0, removed = 0;
  Callback<> lateCallback([&] { ++late; });
  Callback<> removedCallback([&] { ++removed; });
  list.Add(Callback<>([&] {
    list.Add(lateCallback);
    list.Remove(removedCallback);
  }));
  list.Add(removedCallback);
  list.Invoke();
  EXPECT_EQ(late, 0);
  EXPECT_EQ(removed, 1);
  // The first callback runs again and adds lateCallback once more, but that entry too has to wait,
  // so `late` is 1 and not 2.
  list.Invoke();
  EXPECT_EQ(late, 1);
  EXPECT_EQ(removed, 1);
}

TEST(CallbackList, OwnedCallablesDieWithTheirOwner) {
  World world;
  SceneObject* owner = world.CreateObject("Owner");
  int calls = 0;
  CallbackList<> list;
  list.Add(Callback<>::Owned(owner, [&] { ++calls; }));
  list.Invoke();
  world.Destroy(owner);
  // No frame has been stepped since Destroy, so the callable goes silent at once and not when its
  // owner is freed.
  list.Invoke();
  EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace engine
