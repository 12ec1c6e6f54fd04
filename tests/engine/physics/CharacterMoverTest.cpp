// The character mover: falling to the ground, sliding along walls, slopes.

#include <gtest/gtest.h>

#include "PhysicsFixture.h"
#include "engine/physics/CharacterMover.h"

namespace engine::testing {
namespace {

class CharacterMoverTest : public PhysicsFixture {
 protected:
  CharacterMover* Character(Vec3 at) {
    SceneObject* o = world.CreateObject("Soldier");
    o->GetTransform().SetPosition(at);
    // A hit zone on the character itself never blocks it.
    SceneObject* zone = world.CreateObject("Hit_Body", o);
    zone->GetTransform().SetLocalPosition({0, 1, 0});
    zone->AddComponent<BoxCollider>();
    return o->AddComponent<CharacterMover>();
  }
};

TEST_F(CharacterMoverTest, FallsToTheGroundAndIsGrounded) {
  Ground();
  CharacterMover* mover = Character({0, 3, 0});
  EXPECT_FALSE(mover->IsGrounded());
  for (int i = 0; i < 100 && !mover->IsGrounded(); ++i) mover->Move({0, -0.1f, 0});
  EXPECT_TRUE(mover->IsGrounded());
  EXPECT_TRUE(HasFlag(mover->Flags(), CollisionFlags::Below));
  EXPECT_NEAR(mover->GetTransform().Position().y, 0.02f, 0.01f);
  // Walking on flat ground with gravity keeps it grounded and level.
  mover->Move({1, -0.1f, 0});
  EXPECT_TRUE(mover->IsGrounded());
  EXPECT_NEAR(mover->GetTransform().Position().x, 1.0f, 0.01f);
  EXPECT_NEAR(mover->GetTransform().Position().y, 0.02f, 0.01f);
}

TEST_F(CharacterMoverTest, SlidesAlongAWallInsteadOfEnteringIt) {
  Box("Wall", {0, 1, 5}, {20, 2, 1});
  CharacterMover* mover = Character({0, 0.1f, 0});
  const CollisionFlags flags = mover->Move({2, 0, 6});
  EXPECT_TRUE(HasFlag(flags, CollisionFlags::Sides));
  const Vec3 p = mover->GetTransform().Position();
  EXPECT_NEAR(p.z, 4.5f - 0.5f - 0.02f, 0.02f);  // stopped at the wall, less radius and skin
  EXPECT_GT(p.x, 1.9f);                          // the sideways part carried on
  RaycastHit hit;
  ASSERT_TRUE(physics.Raycast(Ray({p.x, 1, 0}, {0, 0, 1}), hit, 10, kDefaultQueryLayers,
                              QueryTriggers::Ignore));
  EXPECT_EQ(hit.GetCollider(), mover);
}

TEST_F(CharacterMoverTest, WalksUpAWalkableSlopeButNotASteepOne) {
  SceneObject* ramp = Box("Ramp", {0, 0, 10}, {4, 0.2f, 20});
  ramp->GetTransform().SetEulerAngles({-20, 0, 0});  // rising along +z
  CharacterMover* mover = Character({0, 2, 5});
  for (int i = 0; i < 50; ++i) mover->Move({0, -0.2f, 0});
  ASSERT_TRUE(mover->IsGrounded());
  const float y0 = mover->GetTransform().Position().y;
  mover->Move({0, -0.1f, 2});
  EXPECT_GT(mover->GetTransform().Position().y, y0 + 0.5f);
  EXPECT_TRUE(mover->IsGrounded());

  mover->SetSlopeLimit(10);
  const float y1 = mover->GetTransform().Position().y;
  mover->Move({0, -0.05f, 0});
  EXPECT_FALSE(mover->IsGrounded());
  EXPECT_LE(mover->GetTransform().Position().y, y1 + 1e-3f);
}

}  // namespace
}  // namespace engine::testing
