/*
 * Plays the sniper tutorial from start to finish and checks which of its three prompts is showing.
 * SetUp files a small template under level "0" and makes that the last played level. Load then has
 * the manager create the tutorial and hands it the player's rig to aim with. Each test changes
 * control, touch, aim or the open group, steps the world, and reads the result through Showing. A
 * finished tutorial destroys its own object, so the tests that run past its end hold it through a
 * Ref.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "FakePlayer.h"
#include "GameplayWorld.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "gameplay/enemies/EnemyManager.h"
#include "gameplay/level/SniperTutorialBehaviour.h"
#include "gameplay/level/TutorialManager.h"
#include "gameplay/links/InterfaceLinks.h"
#include "gameplay/mission/MissionRecord.h"
#include "links/FakeInterfaceLinks.h"
#include "persistence/PlayerData.h"

namespace {

using Behaviours::SniperTutorialBehaviour;
using gameplay_testing::FakePlayer;
using gameplay_testing::GameplayWorld;

// An interface with only an in-game panel.
class PanelLinks final : public links_testing::FakeInterfaceLinks {
 public:
  explicit PanelLinks(engine::SceneObject* p) : panel(p) {}
  engine::SceneObject* InGamePanel() override { return panel.Get(); }
  engine::Ref<engine::SceneObject> panel;
};

// The animation fields are paths that begin with the root's own name, so "Tutorial/Hold" means the
// child Hold of this same template. Renaming the root or a child means changing the matching field
// too.
constexpr const char* kTutorial = R"({"objects": [{"name": "Tutorial", "components": [
  {"type": "SniperTutorialBehaviour", "fields": {"holdAnimation": "Tutorial/Hold",
   "lookAroundAnimation": "Tutorial/Look", "releaseAnimation": "Tutorial/Release"}}],
  "children": [{"name": "Hold"}, {"name": "Look"}, {"name": "Release"}]}]})";

// A player whose rig looks down +z at a soldier tagged "Human" 10 m away,
// and the tutorial manager naming level 0's tutorial.
class Tutorial : public ::testing::Test {
 protected:
  void SetUp() override {
    w.WriteTemplate("Tutorials/Sniper", kTutorial);
    input = &w.world->AddService(std::make_unique<engine::Input>());
    engine::SceneObject* body = w.world->CreateObject("Player");
    body->SetTag("Player");
    player = body->AddComponent<FakePlayer>();
    player->rig = w.world->CreateObject("Rig", body);
    Mission::Record::SetPlayer(player);
    soldier = w.world->CreateObject("Soldier");
    soldier->GetTransform().SetPosition({0, 0, 10});
    // The box is 1 wide around x = 0, so a rig at x = 0 looking down +z meets it and a rig at x =
    // 5 passes it by.
    soldier->AddComponent<engine::BoxCollider>()->SetSize({1, 2, 1});
    panel = w.world->CreateObject("InGamePanel");
    Links::Install(*w.world, std::make_unique<PanelLinks>(panel));
    manager = w.world->CreateObject("Tutorials")->AddComponent<Managers::TutorialManager>();
    // The key is the level number as text and has to match the level set with SetLastPlayedLevel
    // below, or Load finds no tutorial for it.
    manager->tutorials["0"] =
        engine::TemplateRef(w.content->Library().LoadTemplate("Tutorials/Sniper"));
    enemies = Managers::EnemyManager::Instance();
    // The tutorial ends when this index moves on from the first group, so it has to start at 0;
    // the first test raises it to 1 to stand for a cleared group.
    enemies->spawnOpenCounter = 0;
    Managers::PlayerData::SetLastPlayedLevel(0);
  }
  // Returns null when the manager's current tutorial is not a sniper tutorial. The rig is assigned
  // after loading because the template names no such object. Calling it again loads a fresh
  // tutorial, which the replay test relies on.
  SniperTutorialBehaviour* Load() {
    manager->OnLevelLoadedTutorial();
    auto* tutorial = dynamic_cast<SniperTutorialBehaviour*>(manager->Current());
    if (tutorial != nullptr) tutorial->fpsModeObj = player->rig;
    return tutorial;
  }
  // Which prompt shows ("" for none, "many" for more than one).
  static std::string Showing(const SniperTutorialBehaviour& t) {
    // Counts the prompts as well as naming one, so that two at once cannot pass for either: hold
    // and look both active give a count of 2 and "many".
    std::string shown;
    int count = 0;
    for (const auto& [name, prompt] :
         {std::pair{"hold", t.holdAnimation}, std::pair{"look", t.lookAroundAnimation},
          std::pair{"release", t.releaseAnimation}}) {
      if (prompt.Get() != nullptr && prompt->ActiveSelf()) {
        shown = name;
        ++count;
      }
    }
    return count > 1 ? "many" : shown;
  }
  void Press() { input->Push(engine::InputEvent::TouchDown({640, 360})); }
  void Release() { input->Push(engine::InputEvent::TouchUp({640, 360})); }
  // Slides the rig sideways without turning it, so the line of sight stays parallel to +z.
  void AimAt(float x) { player->rig->GetTransform().SetLocalPosition({x, 0, 0}); }

  GameplayWorld w;
  engine::Input* input = nullptr;
  FakePlayer* player = nullptr;
  engine::SceneObject* soldier = nullptr;
  engine::SceneObject* panel = nullptr;
  Managers::TutorialManager* manager = nullptr;
  Managers::EnemyManager* enemies = nullptr;
};

// Walks through the whole sequence: control brings hold, a press off target brings look, a soldier
// in the sights brings release, and letting go brings look back.
TEST_F(Tutorial, PromptsFollowHoldLookAndReleaseAndGoWhenTheFirstGroupIsCleared) {
  soldier->SetTag("Human");
  SniperTutorialBehaviour* tutorial = Load();
  ASSERT_NE(tutorial, nullptr);
  EXPECT_EQ(tutorial->Object().Parent(), panel) << "under the in-game panel";
  w.Step(3);
  EXPECT_EQ(Showing(*tutorial), "") << "nothing before the first cover";
  player->control = true;
  w.Step();
  EXPECT_EQ(Showing(*tutorial), "hold");
  AimAt(5);  // off the soldier
  Press();
  w.Step(2);
  EXPECT_EQ(Showing(*tutorial), "look");
  AimAt(0);  // on the soldier
  w.Step();
  EXPECT_EQ(Showing(*tutorial), "release");
  Release();
  w.Step(2);
  EXPECT_EQ(Showing(*tutorial), "look");
  // The tutorial's object is about to be destroyed, so from here on it is checked through a handle
  // that turns null; the raw pointer would dangle.
  engine::Ref<SniperTutorialBehaviour> ref = tutorial;
  enemies->spawnOpenCounter = 1;
  w.Step(2);
  EXPECT_EQ(ref.Get(), nullptr) << "gone within a frame of the group's clearing";
}

TEST_F(Tutorial, OnlyPeopleRaiseTheReleasePrompt) {
  SniperTutorialBehaviour* tutorial = Load();  // the soldier is untagged: a wall
  player->control = true;
  w.Step();
  Press();
  // The rig is still at x = 0 and the soldier's box is straight ahead, so only the missing "Human"
  // tag keeps the prompt at look.
  w.Step(3);
  EXPECT_EQ(Showing(*tutorial), "look");
}

TEST_F(Tutorial, DisposesOnceAndAReplayStartsAfreshFromHold) {
  SniperTutorialBehaviour* first = Load();
  player->control = true;
  w.Step();
  Press();
  w.Step(2);
  ASSERT_EQ(Showing(*first), "look");
  // Read through a handle: the disposal destroys the tutorial's object at
  // the end of that frame.
  const engine::Ref<SniperTutorialBehaviour> ref = first;
  first->tutorialCompleted = true;
  w.Step();
  EXPECT_EQ(ref.Get(), nullptr) << "disposed of, and its object gone";
  w.Step(3);  // still completed: nothing more to dispose of

  // The replay: the level loads again.
  Release();
  // Lets the release be handled before the level loads again, so that the new tutorial does not
  // begin with the touch still down, which would take it past hold.
  w.Step();
  SniperTutorialBehaviour* again = Load();
  ASSERT_NE(again, nullptr);
  EXPECT_FALSE(again->tutorialCompleted);
  w.Step();
  EXPECT_EQ(Showing(*again), "hold");
  // The shared handle has to follow the newest tutorial and not stay on the destroyed one.
  EXPECT_EQ(SniperTutorialBehaviour::sniperTutorial.Get(), again);
}

}  // namespace
