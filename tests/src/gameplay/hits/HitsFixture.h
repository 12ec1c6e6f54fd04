#pragma once
// A headless gameplay world for shots: physics, the game scene's screens
// that shots pay into (the victory model and the top bar), the interface
// manager with a crosshair, the distance display, and helpers that place
// soldiers and fire kit bullets. Frames are 1/120 s of real time.

#include <gtest/gtest.h>

#include <string>

#include "GameplayWorld.h"
#include "engine/math/Quat.h"
#include "engine/packages/bullettime/Bullet.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "gameplay/enemies/DamageManager.h"
#include "gameplay/hits/DistanceGUIManager.h"
#include "gameplay/hits/Hit_Body.h"
#include "gameplay/hits/Hit_Head.h"
#include "ui/UIManager.h"
#include "ui/framework/SimpleView.h"
#include "ui/framework/UIModule.h"
#include "ui/framework/ViewModel.h"
#include "ui/screens/topbar/TopBarModel.h"
#include "ui/screens/victory/VictoryModel.h"

namespace hits_testing {

// A screen that only holds its model.
template <typename TModel>
class PlainScreen final : public Veldmark::Core::ViewModel<Veldmark::Views::SimpleView, TModel> {
 public:
  void Bind() override {}
  void Unbind() override {}
};

// A standing soldier: health on the root, a head box (suffix 1) and a body
// box on the target layer, as the soldier template has them.
struct Soldier {
  engine::SceneObject* root = nullptr;
  Controller::DamageManager* health = nullptr;
  Behaviours::Hit_Head* head = nullptr;
  Behaviours::Hit_Body* body = nullptr;
};

class HitsFixture : public ::testing::Test {
 protected:
  // Heights of the head and body centres above a soldier's feet.
  static constexpr float kHeadHeight = 1.7f;
  static constexpr float kBodyHeight = 1.1f;
  static constexpr float kHeadSize = 0.3f;

  HitsFixture() : world(*w.world), physics(engine::Physics(world)) {
    engine::SceneObject* moduleObject = world.CreateObject("UIModule");
    module = moduleObject->AddComponent<Veldmark::Core::UIModule>();
    Screen<Models::VictoryModel>("Victory");
    Screen<Models::TopBarModel>("TopBar");
    module->InitializeModule();  // makes each screen's model
    victory = module->GetModel<Models::VictoryModel>();
    topBar = module->GetModel<Models::TopBarModel>();

    engine::SceneObject* uiObject = world.CreateObject("UIManager");
    crossHair = world.CreateObject("CrossHair", uiObject);
    ui = uiObject->AddComponent<Managers::UIManager>();
    ui->crossHair = crossHair;

    display = world.CreateObject("DistanceDisplay")->AddComponent<Managers::DistanceGUIManager>();
  }

  template <typename TModel>
  void Screen(const std::string& name) {
    engine::SceneObject* root = world.CreateObject(name);
    auto* view = root->AddComponent<Veldmark::Views::SimpleView>();
    view->contentRoot = world.CreateObject("Content", root);
    auto* screen = root->AddComponent<PlainScreen<TModel>>();
    screen->view = view;
    module->viewModels.emplace_back(screen);
  }

  // A soldier standing at `feet`, facing the shooter at the origin.
  Soldier PlaceSoldier(const std::string& name, engine::Vec3 feet, int hp = 100, int score = 10) {
    Soldier s;
    s.root = world.CreateObject(name);
    s.root->GetTransform().SetPosition(feet);
    s.health = s.root->AddComponent<Controller::DamageManager>();
    s.health->hp = hp;
    s.health->hpMax = hp;
    s.health->GiveScore = score;
    engine::SceneObject* head = world.CreateObject("Head", s.root);
    head->SetLayer(engine::kTargetLayer);
    head->GetTransform().SetLocalPosition({0, kHeadHeight, 0});
    head->AddComponent<engine::BoxCollider>()->SetSize({kHeadSize, kHeadSize, kHeadSize});
    s.head = head->AddComponent<Behaviours::Hit_Head>();
    s.head->suffix = 1;
    engine::SceneObject* body = world.CreateObject("Body", s.root);
    body->SetLayer(engine::kTargetLayer);
    body->GetTransform().SetLocalPosition({0, kBodyHeight, 0});
    body->AddComponent<engine::BoxCollider>()->SetSize({0.6f, 0.9f, 0.4f});
    s.body = body->AddComponent<Behaviours::Hit_Body>();
    return s;
  }

  // A kit bullet at `from` flying toward `to`.
  engine::Bullet* Fire(engine::Vec3 from, engine::Vec3 to, int damage = 100, float speed = 400) {
    engine::SceneObject* o = world.CreateObject("Bullet");
    o->GetTransform().SetPositionAndRotation(from, engine::Quat::LookRotation(to - from));
    auto* bullet = o->AddComponent<engine::Bullet>();
    bullet->damage = damage;
    bullet->speed = speed;
    return bullet;
  }

  // Frames until the bullet has struck something (at most `seconds`).
  void Land(const engine::Bullet* bullet, double seconds = 5) {
    for (double t = 0; t < seconds && !(bullet->IsFired() && !bullet->IsFlying());
         t += 1.0 / 120.0) {
      w.Step();
    }
    ASSERT_TRUE(bullet->IsFired() && !bullet->IsFlying()) << "the bullet struck nothing";
  }

  double GameTime() const { return world.GetTime().GameTime(); }
  double RealTime() const { return world.GetTime().RealTime(); }

  gameplay_testing::GameplayWorld w;
  engine::World& world;
  engine::PhysicsWorld& physics;
  Veldmark::Core::UIModule* module = nullptr;
  Models::VictoryModel* victory = nullptr;
  Models::TopBarModel* topBar = nullptr;
  Managers::UIManager* ui = nullptr;
  engine::SceneObject* crossHair = nullptr;
  Managers::DistanceGUIManager* display = nullptr;
};

}  // namespace hits_testing
