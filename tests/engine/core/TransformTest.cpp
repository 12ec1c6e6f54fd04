/*
 * Checks how local and world placement relate through a chain of parents, and what reparenting,
 * sibling moves and LookAt do to an object. Each test builds its own World, so nothing carries
 * over between tests. Within a test the calls build on each other, so their order matters.
 */
#include "engine/core/World.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// The tolerance is absolute and per component, since values that pass through float rotations need
// not come out exact.
void ExpectNear(Vec3 a, Vec3 b) {
  EXPECT_NEAR(a.x, b.x, 1e-4f);
  EXPECT_NEAR(a.y, b.y, 1e-4f);
  EXPECT_NEAR(a.z, b.z, 1e-4f);
}

TEST(Transform, WorldPlacementComposesParentRotationScaleAndPosition) {
  World world;
  SceneObject* parent = world.CreateObject("Parent");
  parent->GetTransform().SetLocalPosition({10, 0, 0});
  parent->GetTransform().SetLocalRotation(Quat::Euler(0, 90, 0));  // forward -> right
  parent->GetTransform().SetLocalScale({2, 2, 2});
  SceneObject* child = world.CreateObject("Child", parent);
  child->GetTransform().SetLocalPosition({0, 0, 1});

  // The child's local (0, 0, 1) is doubled to (0, 0, 2), turned to (2, 0, 0) and added to (10, 0,
  // 0).
  ExpectNear(child->GetTransform().Position(), {12, 0, 0});
  ExpectNear(child->GetTransform().Forward(), {1, 0, 0});
  ExpectNear(child->GetTransform().LossyScale(), {2, 2, 2});
  ExpectNear(child->GetTransform().InverseTransformPoint({12, 0, 0}), {0, 0, 0});

  // Moving the parent moves the child (the cached placement is refreshed).
  parent->GetTransform().SetPosition({0, 5, 0});
  ExpectNear(child->GetTransform().Position(), {2, 5, 0});

  child->GetTransform().SetPosition({0, 5, 4});
  // (0, 0, 4) from the parent is its local -x (it faces +x), halved by its scale.
  ExpectNear(child->GetTransform().LocalPosition(), {-2, 0, 0});
}

TEST(Transform, ReparentKeepsOrDropsWorldPlacement) {
  World world;
  SceneObject* a = world.CreateObject("A");
  a->GetTransform().SetPosition({5, 0, 0});
  a->GetTransform().SetRotation(Quat::Euler(0, 90, 0));
  SceneObject* b = world.CreateObject("B");
  b->GetTransform().SetPosition({5, 0, 3});

  b->SetParent(a, /*keepWorldPlacement=*/true);
  ExpectNear(b->GetTransform().Position(), {5, 0, 3});
  ExpectNear(b->GetTransform().Forward(), {0, 0, 1});
  // The world offset from a is (0, 0, 3), which is local -x for an object facing +x.
  ExpectNear(b->GetTransform().LocalPosition(), {-3, 0, 0});

  b->SetParent(nullptr, true);
  ExpectNear(b->GetTransform().Position(), {5, 0, 3});
  EXPECT_EQ(b->Parent(), nullptr);
  EXPECT_EQ(b->GetScene(), world.ActiveScene());

  b->GetTransform().SetLocalPosition({0, 0, 1});
  // Now the local (0, 0, 1) is kept instead, and a's turn carries it to (1, 0, 0) from (5, 0, 0).
  b->SetParent(a, /*keepWorldPlacement=*/false);
  ExpectNear(b->GetTransform().LocalPosition(), {0, 0, 1});
  ExpectNear(b->GetTransform().Position(), {6, 0, 0});
}

TEST(Transform, ReparentUnderDescendantIsRefused) {
  World world;
  SceneObject* a = world.CreateObject("A");
  SceneObject* b = world.CreateObject("B", a);
  // Accepting this would close a loop of parents, so both links stay as they were.
  a->SetParent(b);
  EXPECT_EQ(a->Parent(), nullptr);
  EXPECT_EQ(b->Parent(), a);
}

TEST(Transform, ReparentUnderInactiveParentDeactivates) {
  World world;
  SceneObject* off = world.CreateObject("Off");
  off->SetActive(false);
  SceneObject* o = world.CreateObject("O");
  o->SetParent(off);
  EXPECT_FALSE(o->ActiveInHierarchy());
  // Only the parent kept o inactive, so detaching makes it active again without a SetActive call.
  o->SetParent(nullptr);
  EXPECT_TRUE(o->ActiveInHierarchy());
}

TEST(Transform, SiblingOrder) {
  World world;
  SceneObject* p = world.CreateObject("P");
  SceneObject* a = world.CreateObject("a", p);
  SceneObject* b = world.CreateObject("b", p);
  SceneObject* c = world.CreateObject("c", p);
  c->SetAsFirstSibling();
  EXPECT_EQ(p->Child(0), c);
  EXPECT_EQ(p->Child(1), a);
  EXPECT_EQ(a->SiblingIndex(), 1u);
  a->SetAsLastSibling();
  EXPECT_EQ(p->Child(2), a);
  // The order is c, b, a by now; an index past the end means the last place, giving c, a, b.
  b->SetSiblingIndex(99);
  EXPECT_EQ(p->Child(2), b);
  EXPECT_EQ(p->FindChild("b"), b);
}

TEST(Transform, LookAtTurnsForwardTowardsTheTarget) {
  World world;
  Transform& t = world.CreateObject("Eye")->GetTransform();
  t.SetPosition({1, 1, 1});
  t.LookAt({1, 1, 11});
  ExpectNear(t.Forward(), {0, 0, 1});
  t.LookAt({4, 5, 1});
  ExpectNear(t.Forward(), {0.6f, 0.8f, 0});
  Quat before = t.Rotation();
  t.LookAt({1, 1, 1});  // its own position: no change
  EXPECT_TRUE(Approximately(before, t.Rotation(), 1e-6f));
}

}  // namespace
}  // namespace engine
