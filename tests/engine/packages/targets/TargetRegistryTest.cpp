// The target registry: the active objects bearing a tag, in creation order,
// and which tags it does not know.

#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/packages/targets/TargetRegistry.h"

namespace engine {
namespace {

TEST(TargetRegistryTest, FindsTheActiveObjectsBearingATagAndKnowsWhichTagsExist) {
  World world;
  TargetRegistry& targets = Targets(world);
  EXPECT_EQ(&Targets(world), &targets);  // one per world

  SceneObject* player = world.CreateObject("Player");
  player->SetTag("Player");
  SceneObject* ally = world.CreateObject("Ally");
  ally->SetTag("Ally");
  SceneObject* second = world.CreateObject("Ally2", ally);
  second->SetTag("Ally");
  SceneObject* hidden = world.CreateObject("Hidden");
  hidden->SetTag("Ally");
  hidden->SetActive(false);

  auto found = targets.ObjectsWithTag("Ally");
  ASSERT_TRUE(found.has_value());
  EXPECT_EQ(*found, (std::vector<SceneObject*>{ally, second}));
  EXPECT_EQ(targets.ObjectsWithTag("Player").value(), (std::vector<SceneObject*>{player}));

  // Borne by nothing and never declared: unknown. Declared: known, empty.
  EXPECT_FALSE(targets.ObjectsWithTag("Vehicle").has_value());
  targets.DeclareTag("Vehicle");
  targets.DeclareTag("");
  EXPECT_TRUE(targets.IsDeclared("Vehicle"));
  EXPECT_FALSE(targets.IsDeclared(""));
  ASSERT_TRUE(targets.ObjectsWithTag("Vehicle").has_value());
  EXPECT_TRUE(targets.ObjectsWithTag("Vehicle")->empty());

  // Destroyed objects are gone at once; their undeclared tag with them.
  world.Destroy(player);
  EXPECT_FALSE(targets.ObjectsWithTag("Player").has_value());
}

}  // namespace
}  // namespace engine
