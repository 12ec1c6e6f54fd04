/*
 * Checks how two singleton bases find, create, remember and drop their instance. Each test builds
 * its own engine::World, and the static accessors then work on that world without being handed it.
 * The tests tell finding from creating by the object's name: a created one gets its name from the
 * base, while a placed one keeps the name the test gave it. The teardown counter is static and
 * outlives a world, so the test that reads it sets it to zero first.
 */
#include "core/MonoSingleton.h"
#include "core/SingletonBehaviour.h"
#include "engine/log/Log.h"

#include <gtest/gtest.h>

namespace Veldmark::Core {
namespace {

class TestManager : public SingletonBehaviour<TestManager> {};
class TestApp : public MonoSingleton<TestApp> {
 public:
  static inline int teardowns = 0;

 protected:
  void OnSingletonDestroyed() override { ++teardowns; }
};

// Looks at scene roots only, so a match parented under another object isn't counted. An object
// already marked destroyed is left out even if its scene still lists it.
std::size_t CountNamed(engine::World& world, const std::string& name) {
  std::size_t n = 0;
  for (engine::Scene* scene : world.LoadedScenes()) {
    for (std::size_t i = 0; i < scene->RootCount(); ++i) {
      n += scene->Root(i)->Name() == name && !scene->Root(i)->IsDestroyed() ? 1 : 0;
    }
  }
  return n;
}

TEST(SingletonBehaviour, CreatesOnceWithTheSingletonName) {
  engine::World world;
  TestManager* a = TestManager::Instance();
  TestManager* b = TestManager::Instance();
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a, b);
  EXPECT_EQ(a->Object().Name(), "TestManager (singleton)");
  EXPECT_EQ(a->Object().GetScene(), &world.PersistentScene());
}

TEST(SingletonBehaviour, SceneReloadFindsThePlacedManagerAgain) {
  engine::World world;
  engine::Scene* scene = &world.CreateScene("Game");
  world.CreateObject("Managers")->AddComponent<TestManager>();
  TestManager* first = TestManager::Instance();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->Object().Name(), "Managers");

  // Reload: the scene and its manager go, a new copy of the scene comes.
  world.UnloadScene(*scene);
  world.StepFrame(0.01);
  world.CreateScene("Game");
  world.CreateObject("Managers")->AddComponent<TestManager>();

  TestManager* second = TestManager::Instance();
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(second->Object().Name(), "Managers");
  // A zero count shows that the second read picked up the placed manager and did not make a fresh
  // one beside it.
  EXPECT_EQ(CountNamed(world, "TestManager (singleton)"), 0u);
}

TEST(SingletonBehaviour, ReadsAfterQuitWarnAndYieldNull) {
  engine::World world;
  ASSERT_NE(TestManager::Instance(), nullptr);
  world.Quit();
  // Capture starts after Quit, so the warning has to come from the read below.
  engine::LogCapture capture;
  EXPECT_EQ(TestManager::Instance(), nullptr);
  EXPECT_TRUE(capture.Contains(engine::LogLevel::Warning,
                               "[Singleton] Instance 'TestManager' already destroyed. Returning null."));
}

TEST(MonoSingleton, FindsOrCreatesAndDestroyingAnyInstanceResetsIt) {
  engine::World world;
  TestApp::teardowns = 0;
  EXPECT_FALSE(TestApp::IsCreated());
  TestApp* created = TestApp::Instance();
  ASSERT_NE(created, nullptr);
  EXPECT_TRUE(TestApp::IsCreated());
  EXPECT_EQ(created->Object().Name(), "TestApp");
  EXPECT_EQ(TestApp::Instance(), created);

  // A second object of the kind is destroyed: the recorded one goes with it.
  engine::Ref<TestApp> recorded(created);
  engine::SceneObject* duplicate = world.CreateObject("Duplicate");
  duplicate->AddComponent<TestApp>();
  world.Destroy(duplicate);
  world.StepFrame(0.01);
  EXPECT_FALSE(recorded);
  EXPECT_FALSE(TestApp::IsCreated());
  // One call to destroy, two teardowns: the duplicate's own and that of the recorded instance it
  // took along, so the counter goes from 0 to 2.
  EXPECT_EQ(TestApp::teardowns, 2);

  // A placed one is found rather than a new one made.
  engine::SceneObject* placed = world.CreateObject("Placed");
  TestApp* found = placed->AddComponent<TestApp>();
  EXPECT_EQ(TestApp::Instance(), found);
}

TEST(Singletons, FindInstanceFindsAPlacedOneButNeverCreates) {
  {
    engine::World world;
    engine::World* current = engine::World::Current();
    ASSERT_EQ(current, &world);
    engine::LogCapture capture;
    EXPECT_EQ(TestManager::FindInstance(), nullptr);
    EXPECT_EQ(TestApp::FindInstance(), nullptr);
    EXPECT_EQ(CountNamed(world, "TestManager (singleton)"), 0u);
    EXPECT_EQ(CountNamed(world, "TestApp"), 0u);
    EXPECT_FALSE(TestApp::IsCreated());

    TestManager* placed = world.CreateObject("Managers")->AddComponent<TestManager>();
    EXPECT_EQ(TestManager::FindInstance(), placed);
    EXPECT_EQ(TestManager::Instance(), placed) << "the one found is the one recorded";
    TestApp* app = TestApp::Instance();
    EXPECT_EQ(TestApp::FindInstance(), app);

    world.Quit();
    // After Quit, Instance() warns and yields null, but FindInstance() still hands out the
    // component while it is alive.
    EXPECT_EQ(TestManager::FindInstance(), placed) << "the live one, as long as it lives";
    EXPECT_FALSE(capture.Contains(engine::LogLevel::Warning, "Returning null"))
        << "a find-only read never warns";
  }
}

}  // namespace
}  // namespace Veldmark::Core
