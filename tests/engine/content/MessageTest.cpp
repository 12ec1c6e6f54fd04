// Messages by name to an object's components.

#include "engine/content/ContentService.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"

#include <gtest/gtest.h>

#include "TestComponents.h"

namespace engine::testing {
namespace {

// Each test gets a fresh world whose ContentService owns a registry holding the test components.
// The free SendMessage is handed just an object and no registry, so the world has to have this
// service. The registry is filled before the move, because the local pointer is empty afterwards.
class MessageTest : public ::testing::Test {
 protected:
  MessageTest() {
    auto registry = std::make_unique<ComponentRegistry>();
    RegisterTestComponents(*registry);
    world.AddService(std::make_unique<ContentService>(world, std::move(registry), ""));
  }
  World world;
};

TEST_F(MessageTest, ReachesEveryComponentWithThatOperation) {
  SceneObject* soldier = world.CreateObject("Soldier");
  auto* a = soldier->AddComponent<Health>();
  auto* b = soldier->AddComponent<Health>();
  soldier->AddComponent<Marker>();
  b->SetEnabled(false);  // a disabled component still handles messages

  // The result counts components that ran the operation: both Health components, but not Marker,
  // which has no OnHit.
  EXPECT_EQ(SendMessage(*soldier, "OnHit"), 2);
  EXPECT_EQ(a->hits, 1);
  EXPECT_EQ(b->hits, 1);

  // Arguments are converted like binding constants: an int serves a float.
  SendMessage(*soldier, "Scale", std::int32_t{3});
  SendMessage(*soldier, "Say", std::string("hello"));
  // The int 3 arrives as 3.0f and std::to_string prints six decimals. OnHit is absent because it
  // only raises its counter.
  EXPECT_EQ(a->heard, (std::vector<std::string>{"Scale 3.000000", "Say hello"}));
}

TEST_F(MessageTest, MissingReceiverIsAnErrorOnlyWhenRequired) {
  SceneObject* crate = world.CreateObject("Crate");
  crate->AddComponent<Marker>();
  {
    LogCapture log;
    // The empty braces stand for no argument and are written out only to reach the fourth
    // parameter.
    EXPECT_EQ(SendMessage(*crate, "OnHit", {}, MessageReceiver::Optional), 0);
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
  }
  {
    LogCapture log;
    // With the last parameter left out a receiver is required, so the same result of 0 now also
    // logs an error.
    EXPECT_EQ(SendMessage(*crate, "OnHit"), 0);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "[Crate]: message 'OnHit' has no receiver"));
  }
}

TEST_F(MessageTest, UnsuitableArgumentSkipsTheComponentWithAnError) {
  SceneObject* soldier = world.CreateObject("Soldier");
  auto* health = soldier->AddComponent<Health>();
  LogCapture log;
  // Optional rules out the missing-receiver error, so the one checked below comes from the
  // argument's type. The skipped component does not count as reached.
  EXPECT_EQ(SendMessage(*soldier, "Heal", std::string("lots"), MessageReceiver::Optional), 0);
  EXPECT_TRUE(health->heard.empty());
  EXPECT_TRUE(log.Contains(LogLevel::Error,
                           "[Soldier (Health)]: message 'Heal' has string argument, the "
                           "operation takes int"));
}

// A handler that destroys a later component: that one is skipped.
class Destroyer : public Component {
 public:
  Ref<Component> victim;
  void OnHit() { GetWorld().Destroy(victim.Get()); }
  static void Describe(ComponentType<Destroyer>& type) {
    type.Operation("OnHit", &Destroyer::OnHit);
  }
};

TEST(MessageRegistryTest, ComponentDestroyedByAHandlerIsSkipped) {
  World world;
  ComponentRegistry registry;
  RegisterTestComponents(registry);
  registry.Register<Destroyer>("Destroyer");
  SceneObject* o = world.CreateObject("O");
  // Added before Health so that its handler runs first, while the victim is still waiting for its
  // turn.
  auto* destroyer = o->AddComponent<Destroyer>();
  auto* health = o->AddComponent<Health>();
  destroyer->victim = health;
  EXPECT_EQ(registry.SendMessage(*o, "OnHit"), 1);
  // The pointer is still readable: a destroyed component stays in memory until the frame ends, and
  // no frame is stepped here.
  EXPECT_EQ(health->hits, 0);
}

TEST(MessageRegistryTest, DuplicateRegistrationIsRefused) {
  ComponentRegistry registry;
  registry.Register<Health>("Health");
  LogCapture log;
  registry.Register<Marker>("Health");
  registry.Register<Health>("Health2");
  // The name and the type must each be unique. The second call reuses a name, the third a type,
  // and the first registration stands.
  EXPECT_EQ(registry.Find("Health")->type, std::type_index(typeid(Health)));
  EXPECT_EQ(registry.Find("Health2"), nullptr);
  EXPECT_EQ(log.Count(LogLevel::Error), 2u);
}

}  // namespace
}  // namespace engine::testing
