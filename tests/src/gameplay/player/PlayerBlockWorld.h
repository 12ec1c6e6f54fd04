/*
 * Each test gets its own world, put together in the fixture's constructor: services first, then
 * the interface screens, then the player block, whose parts are looked up by child name and kept
 * as plain pointers. Those pointers are borrowed, because the world owns the objects behind them.
 * A test acts by pushing touch events into the input service and stepping frames, then reads the
 * results from components, screen models or recorded haptics. No level or target exists until a
 * test calls BuildLevel or MakeTarget.
 */
#pragma once
// A headless world with the shipped player block (content/templates/Player/
// PlayerBlock.json): input fed by scripted events, recorded haptics, the
// player data on a memory store, a screen module with the top bar's and the
// defeat screen's models, the interface manager's crosshair, and helpers
// that build targets and a level of enemy groups by hand.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "GameComponents.h"
#include "engine/audio/AudioSystem.h"
#include "engine/content/ContentService.h"
#include "engine/core/World.h"
#include "engine/haptics/RecordingHaptics.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "engine/packages/bullettime/Bullet.h"
#include "engine/packages/bullettime/HitReceiver.h"
#include "engine/physics/BoxCollider.h"
#include "engine/prefs/MemoryPreferenceStore.h"
#include "gameplay/enemies/DamageManager.h"
#include "gameplay/enemies/EnemyController.h"
#include "gameplay/enemies/EnemyManager.h"
#include "gameplay/enemies/LiveTarget.h"
#include "gameplay/level/LevelBehaviour.h"
#include "gameplay/level/LevelManager.h"
#include "gameplay/player/CameraFollow.h"
#include "gameplay/player/PlayerController.h"
#include "gameplay/weapon/FPSController.h"
#include "gameplay/weapon/GunHanddle.h"
#include "gameplay/weapon/GunMecanim.h"
#include "persistence/PlayerData.h"
#include "ui/UIManager.h"
#include "ui/framework/SimpleView.h"
#include "ui/framework/UIModule.h"
#include "ui/framework/ViewModel.h"
#include "ui/screens/defeat/DefeatModel.h"
#include "ui/screens/topbar/TopBarModel.h"

namespace player_testing {

// Screens that only carry their models.
class TopBarViewModel final
    : public Veldmark::Core::ViewModel<Veldmark::Views::SimpleView, Models::TopBarModel> {
 public:
  void Bind() override {}
  void Unbind() override {}
};
class DefeatViewModel final
    : public Veldmark::Core::ViewModel<Veldmark::Views::SimpleView, Models::DefeatModel> {
 public:
  void Bind() override {}
  void Unbind() override {}
};

// Stands in for the hit zones: damages the health component of its object
// with the bullet's damage.
class DamagingReceiver final : public engine::HitReceiver {
 public:
  // The count rises before the health component is looked up, so hits are also counted on an
  // object that has none. The base handler runs last, once the damage has been dealt.
  void OnHit(const engine::RaycastHit& hit, engine::Bullet& bullet) override {
    damageTaken += bullet.damage;
    if (auto* health = GetComponent<Controller::DamageManager>())
      health->ApplyDamage(bullet.damage, {}, &Object(), 10.0f);
    HitReceiver::OnHit(hit, bullet);
  }
  // Sum over every hit on this receiver; nothing here sets it back to zero.
  int damageTaken = 0;
};

// The interface covers the screen's left half.
class LeftHalfInterface final : public engine::InterfaceQuery {
 public:
  // The comparison is strict, so a touch at x = 960, the default screen centre of the touch
  // helpers, is not over the interface, while one at x = 300 is.
  bool IsOverInterface(engine::Vec2 p) const override { return p.x < 960.0f; }
  engine::Handle SelectedElement() const override { return {}; }
  void ClearSelection() override {}
};

class PlayerBlockWorld : public ::testing::Test {
 protected:
  // Fixed frame length in seconds, so half a second is 60 frames and results do not depend on the
  // machine's speed.
  static constexpr double kFrame = 1.0 / 120.0;
  static constexpr engine::Vec2 kScreenCentre{960.0f, 540.0f};

  // The order matters: the content service must exist before the block is instantiated, and the
  // player data and the screens are in place before any part of the player is created.
  PlayerBlockWorld() {
    content = &world.AddService(std::make_unique<engine::ContentService>(
        world, MakeGameRegistry(), SNIPER_SOURCE_DIR "/content"));
    input = &world.AddService(std::make_unique<engine::Input>());
    script = &world.AddService(std::make_unique<engine::ScriptedInput>());
    haptics = &world.AddService(std::make_unique<engine::RecordingHaptics>());
    world.AddService(
        std::make_unique<engine::AudioSystem>(engine::AudioSettings{.forceSilent = true}));
    Managers::PlayerData::Install(store);

    engine::SceneObject* screens = world.CreateObject("Screens");
    module = screens->AddComponent<Veldmark::Core::UIModule>();
    topBar = AddScreen<TopBarViewModel>(*screens, "TopBar");
    defeat = AddScreen<DefeatViewModel>(*screens, "Defeat");
    // Runs after both screens have been appended to the module's list, so that initialization
    // finds them there.
    module->InitializeModule();
    ui = screens->AddComponent<Managers::UIManager>();
    crossHair = world.CreateObject("CrossHair", screens);
    // Starts hidden, so a test that finds it active knows that opening the scope showed it.
    crossHair->SetActive(false);
    ui->crossHair = crossHair;

    block = content->Instantiate("Player/PlayerBlock");
    // These lookups are unchecked and follow the names in the block's template; renaming a child
    // there needs the same change here.
    player = block->FindChild("Player")->GetComponent<Controller::PlayerController>();
    rig = block->FindChild("FPS");
    aim = rig->GetComponent<Weapons::FPSController>();
    holder = rig->GetComponent<Weapons::GunHanddle>();
    rifle = rig->FindChild("Main/Rifle")->GetComponent<Weapons::GunMecanim>();
    follow = block->FindChild("TpsCamera")->GetComponent<Controller::CameraFollow>();
    // Lets two frames pass before the test body, so it starts from a block that has already been
    // running.
    Step(2);
  }
  // A destructor's body runs before the members are destroyed, so the player data is uninstalled
  // while the store it was given is still alive.
  ~PlayerBlockWorld() override { Managers::PlayerData::Uninstall(); }

  // Makes a child object carrying a view with an empty content root and the view model tied to it,
  // then lists the view model in the module. The module member must therefore be set before the
  // first call.
  template <typename TViewModel>
  TViewModel* AddScreen(engine::SceneObject& parent, const std::string& name) {
    engine::SceneObject* object = world.CreateObject(name, &parent);
    auto* view = object->AddComponent<Veldmark::Views::SimpleView>();
    view->contentRoot = world.CreateObject("Content", object);
    auto* viewModel = object->AddComponent<TViewModel>();
    viewModel->view = view;
    module->viewModels.emplace_back(viewModel);
    return viewModel;
  }

  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) world.StepFrame(kFrame);
  }
  // Rounds to the nearest whole frame: 0.26 s is 31.2 frames and steps 31.
  void StepSeconds(double seconds) { Step(static_cast<int>(seconds / kFrame + 0.5)); }

  // The scope open and the player in control, the rig at `at` looking along +z.
  void OpenScope(engine::Vec3 at = {0, 1.6f, 0}) {
    // Sets the end state directly instead of going through a touch and the shoulder move, so the
    // scope is open after a single frame.
    player->isGunControl = true;
    rig->GetTransform().SetPosition(at);
    rig->GetTransform().SetRotation({});
    // Activated only after the pose is set, so the rig's components never run at the old place.
    rig->SetActive(true);
    Step();
  }
  // The three touch helpers only push an event; the caller has to step the world afterwards for
  // the components to react.
  void Press(engine::Vec2 at = kScreenCentre) { input->Push(engine::InputEvent::TouchDown(at)); }
  void MoveTo(engine::Vec2 at) { input->Push(engine::InputEvent::TouchMove(at)); }
  void Release(engine::Vec2 at = kScreenCentre) { input->Push(engine::InputEvent::TouchUp(at)); }

  // A target on the target layer: a 1 × 2 × 1 box with a hit receiver that
  // passes the bullet's damage on to a health component.
  Controller::DamageManager* MakeTarget(engine::Vec3 at, engine::SceneObject* parent = nullptr,
                                        int hp = 50) {
    engine::SceneObject* target = world.CreateObject("Target", parent);
    target->SetLayer(engine::kTargetLayer);
    target->GetTransform().SetPosition(at);
    target->AddComponent<engine::BoxCollider>()->SetSize({1, 2, 1});
    // The member is overwritten on each call, so it points to the receiver of the target made
    // last. After BuildLevel(2) that is the one in the second group.
    receiver = target->AddComponent<DamagingReceiver>();
    auto* health = target->AddComponent<Controller::DamageManager>();
    health->hp = hp;
    return health;
  }

  // A level of `groups` groups of one target each, the first straight ahead
  // of the rig at 40 units, the others off to the side; the level's outcomes
  // are recorded.
  void BuildLevel(int groups) {
    levels = world.CreateObject("LevelManager")->AddComponent<Managers::LevelManager>();
    engine::SceneObject* root = world.CreateObject("Level");
    level = root->AddComponent<Behaviours::LevelBehaviour>();
    levels->SetCurrentLevel(level);
    // Connects the hand-made level to the manager, so that completing the level reaches the
    // manager's own handler.
    level->Completed.Add(
        engine::Callback<bool>::Bind(levels, &Managers::LevelManager::CurrentLevelOnCompleted));
    // Each finished level appends one entry, true for a win; an empty list means that no level has
    // ended.
    Managers::LevelManager::LevelCompleted.Add(engine::Callback<Models::LevelFinishedArgs>::Owned(
        levels, [this](Models::LevelFinishedArgs args) { outcomes.push_back(args.success); }));
    engine::SceneObject* container = world.CreateObject("Enemies", root);
    // Kept inactive while the groups are added, so the enemy controller starts, on activation
    // below, with its list complete.
    container->SetActive(false);
    auto* controller = container->AddComponent<Controller::EnemyController>();
    for (int g = 0; g < groups; ++g) {
      engine::SceneObject* group = world.CreateObject("Group" + std::to_string(g), container);
      controller->enemyPosList.emplace_back(group);
      // Group 0 stands at (0, 1.6, 40) and group 1 at (30, 1.6, 40). The height equals that of the
      // default scope position, so the first target is level with the eye.
      const engine::Vec3 at{static_cast<float>(g) * 30.0f, 1.6f, 40.0f};
      group->GetTransform().SetPosition(at);
      Controller::DamageManager* t = MakeTarget(at, group);
      t->Object().AddComponent<Behaviours::LiveTarget>();
      // Same order as the groups, so targets[0] belongs to the group straight ahead.
      targets.push_back(t);
    }
    container->SetActive(true);
    Step();
  }

  // Declared first and so destroyed last, after the store and the vectors below.
  engine::World world;
  engine::MemoryPreferenceStore store;
  engine::ContentService* content = nullptr;
  engine::Input* input = nullptr;
  engine::ScriptedInput* script = nullptr;
  engine::RecordingHaptics* haptics = nullptr;
  Veldmark::Core::UIModule* module = nullptr;
  TopBarViewModel* topBar = nullptr;
  DefeatViewModel* defeat = nullptr;
  Managers::UIManager* ui = nullptr;
  engine::SceneObject* crossHair = nullptr;

  engine::SceneObject* block = nullptr;
  Controller::PlayerController* player = nullptr;
  engine::SceneObject* rig = nullptr;
  Weapons::FPSController* aim = nullptr;
  Weapons::GunHanddle* holder = nullptr;
  Weapons::GunMecanim* rifle = nullptr;
  Controller::CameraFollow* follow = nullptr;
  DamagingReceiver* receiver = nullptr;

  // This pointer and the next stay null, and the vectors empty, until BuildLevel has run.
  Managers::LevelManager* levels = nullptr;
  Behaviours::LevelBehaviour* level = nullptr;
  std::vector<Controller::DamageManager*> targets;
  std::vector<bool> outcomes;
};

}  // namespace player_testing
