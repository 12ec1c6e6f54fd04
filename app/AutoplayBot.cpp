#include "AutoplayBot.h"
#include "AutoplayAds.h"

// Sections: the frame, what the bot sees (screens, soldiers, the view),
// touches, aiming (a switch over the aim's states, one function each).

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <string_view>
#include <vector>

#include "AutoplayAllies.h"
#include "AutoplayExplosives.h"
#include "engine/core/Layers.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/math/Math.h"
#include "engine/navigation/NavAgent.h"
#include "engine/packages/bullettime/ActionCamera.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/CanvasSystem.h"
#include "gameplay/enemies/DamageManager.h"
#include "gameplay/enemies/EnemyManager.h"
#include "gameplay/player/PlayerController.h"
#include "gameplay/weapon/FPSController.h"
#include "gameplay/weapon/Gun.h"
#include "ui/UIManager.h"
#include "ui/screens/defeat/DefeatViewModel.h"
#include "ui/screens/lootbox/LootBoxViewModel.h"
#include "ui/screens/shop/ShopViewModel.h"
#include "ui/screens/map/MapView.h"

namespace app {
namespace {

// Buttons that go on without an ad, by the words in their object's name, in
// order of preference. On the defeat popup "continue" is the paid continue,
// so there only retrying and closing count.
// The ways past a popup offered on the map ("later", "no thanks", close)
// come before "play", so a promotion's store button is never chosen.
constexpr std::array<std::string_view, 7> kGoOnWords = {"continue", "retry", "nothanks", "later",
                                                        "skip",     "close", "play"};
constexpr std::array<std::string_view, 3> kDefeatWords = {"retry", "nothanks", "close"};
// Words that mark a button as asking for an ad (or spending something).
constexpr std::array<std::string_view, 7> kAdWords = {"rewarded", "watch", "video", "double",
                                                      "ad",       "x2",    "buy"};

// Real seconds between two taps on the interface (a person's pace; popups
// animate in meanwhile).
constexpr double kTapInterval = 0.6;
// How long a touch may wait for the scope before the bot lifts and tries again.
constexpr double kScopeWait = 1.5;
// Screen margins the finger keeps: the rifle swings the view while a finger
// rests within 75 pixels of either side.
constexpr float kSideMargin = 100.0f;
constexpr float kEdgeMargin = 24.0f;
// A drag turns the view only once the finger is more than 10 pixels from
// where it went down; the bot keeps it further away than that.
constexpr float kDeadBox = 13.0f;
constexpr double kHiddenWait = 6.0;  // real seconds the aim waits for a hidden target
// Seconds between the bot's look and the bullet leaving (the drop's frames).
constexpr float kLeadLatency = 0.03f;

std::string Lower(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

bool HasWord(const std::string& name, std::string_view word) {
  if (word == "ad") {
    // "ad" as a part of the name of its own ("AdButton", "ContinueAdButton",
    // "Watch_Ad"), not inside another word ("Leaderboard", "Reload").
    return name.rfind("ad", 0) == 0 || (name.size() >= 2 && name.ends_with("ad")) ||
           name.find("adbutton") != std::string::npos || name.find("_ad") != std::string::npos;
  }
  return name.find(word) != std::string::npos;
}

bool AsksForAd(const std::string& name) {
  return std::any_of(kAdWords.begin(), kAdWords.end(),
                     [&](std::string_view w) { return HasWord(name, w); });
}

// View angles of a direction, in degrees: yaw about the vertical axis (0
// along +z, positive to the right), pitch (positive up).
struct Angles {
  float yaw = 0;
  float pitch = 0;
};

Angles AnglesOf(engine::Vec3 direction) {
  const engine::Vec3 d = engine::Normalized(direction);
  Angles a;
  a.yaw = std::atan2(d.x, d.z) * engine::kRad2Deg;
  a.pitch = std::asin(std::clamp(d.y, -1.0f, 1.0f)) * engine::kRad2Deg;
  return a;
}

float WrapDegrees(float a) {
  while (a > 180.0f) a -= 360.0f;
  while (a < -180.0f) a += 360.0f;
  return a;
}

// The rifle's rounds as a person sees them: the clip and whether one is
// chambered. A shot empties the chamber (bolt action) or, with one still
// chambered, takes one from the clip (self-loading); the bolt moving one
// from the clip to the chamber is no shot.
using Rounds = AutoplayBot::Rounds;

Rounds RoundsOf(const Weapons::Gun* gun) {
  if (gun == nullptr) return {};
  return {std::max(0, gun->Clip), gun->AmmoIn};
}

bool Fired(Rounds before, Rounds now) {
  if (before.chambered != 1 || now.chambered < 0) return false;
  return now.chambered == 0 || (now.chambered == 1 && now.clip == before.clip - 1);
}

// The enemy manager the game uses (the recorded one), never made here.
Managers::EnemyManager* LiveEnemies() {
  return Managers::EnemyManager::FindInstance();
}

// The live list's soldiers that are still standing.
std::vector<engine::SceneObject*> LiveSoldiers(const Managers::EnemyManager& enemies) {
  std::vector<engine::SceneObject*> soldiers;
  for (const auto& entry : enemies.enemyList) {
    engine::SceneObject* soldier = entry.Get();
    if (soldier == nullptr || !soldier->ActiveInHierarchy()) continue;
    const auto* health = soldier->GetComponent<Controller::DamageManager>();
    if (health == nullptr || health->hp > 0) soldiers.push_back(soldier);
  }
  return soldiers;
}

}  // namespace

AutoplayBot::AutoplayBot(engine::World& world) : world_(world) {}

// --- The frame ----------------------------------------------------------------
//
// Each frame, the first of these that applies takes it: a tap's touch-up
// still to send; the ads' own taps (with --autoplay-ads); the screens between and around missions
// (popups, the map); the bullet camera's show; no mission to play (no gun control or no soldier
// alive); else the aim, a switch over its states.

void AutoplayBot::Step() {
  input_ = world_.GetService<engine::Input>();
  if (input_ == nullptr) return;
  if (FinishTap()) return;
  if (ads_ != nullptr && ads_->Step([this](engine::Vec2 at) { Tap(at); })) {
    LiftFinger();
    return;
  }
  if (HandleScreens()) return;
  // A touch-down skips the bullet camera: a player who wants to see the
  // shot waits for it, and so does the bot (a finger already down stays).
  if (BulletCameraShowing()) return;
  if (!MissionInPlay()) {
    StandDown();
    return;
  }
  if (MountedGunner::InUse(world_)) {
    mounted_.Step(world_, *input_, LiveSoldiers(*LiveEnemies()));
    return;
  }
  StepAim(world_.GetTime().RealNow());
}

bool AutoplayBot::FinishTap() {
  if (!tapUpPending_) return false;
  input_->Push(engine::InputEvent::TouchUp(tapAt_));
  tapUpPending_ = false;
  return true;
}

bool AutoplayBot::MissionInPlay() const {
  const Controller::PlayerController* player = Controller::PlayerController::player.Get();
  const auto* enemies = LiveEnemies();
  const bool soldiersAlive = enemies != nullptr && enemies->LiveEnemyCount() > 0;
  return player != nullptr && player->isGunControl && soldiersAlive;
}

void AutoplayBot::StandDown() {
  mounted_.Lift(*input_);
  LiftFinger();
  aim_ = Aim::Idle;
  target_.Reset();
}

void AutoplayBot::EnableShopping() {
  shop_ = std::make_unique<AutoplayShop>(world_);
}

void AutoplayBot::Release() {
  if (input_ == nullptr) input_ = world_.GetService<engine::Input>();
  if (input_ == nullptr) return;
  if (tapUpPending_) {
    input_->Push(engine::InputEvent::TouchUp(tapAt_));
    tapUpPending_ = false;
  }
  mounted_.Lift(*input_);
  LiftFinger();
}

// --- What the bot sees --------------------------------------------------------

bool AutoplayBot::HandleScreens() {
  auto* ui = world_.FindFirstObjectOfType<Managers::UIManager>();
  auto* canvas = world_.GetService<engine::ui::CanvasSystem>();
  if (ui == nullptr || canvas == nullptr) return false;
  const bool popup = ui->AnyPopupActive();
  const Views::MapView* map = ui->_mapView.Get();
  const engine::SceneObject* mapObject =
      map != nullptr && map->Object().ActiveInHierarchy() ? &map->Object() : nullptr;
  if (!popup && mapObject == nullptr) return false;

  LiftFinger();
  aim_ = Aim::Idle;
  const engine::RealInstant now = world_.GetTime().RealNow();
  if (now < nextTapReal_) return true;
  // Every interactable button on screen (on the map only its own) that goes
  // on without an ad.
  std::vector<engine::ui::VisibleElement> buttons;
  for (engine::ui::VisibleElement& e : canvas->VisibleElements(popup ? nullptr : mapObject)) {
    if (!e.isButton || !e.interactable || e.screenRect.width <= 0 || e.screenRect.height <= 0) {
      continue;
    }
    buttons.push_back(std::move(e));
  }
  const AutoplayShop::Answer shopping =
      shop_ ? shop_->Pick(buttons, !popup, ui->IsPopupActive<ViewModels::ShopViewModel>())
            : AutoplayShop::Answer{};
  const engine::ui::VisibleElement* loot =
      loot_.Pick(buttons, ui->IsPopupActive<ViewModels::LootBoxViewModel>());
  const engine::ui::VisibleElement* pick =
      shopping.handled ? shopping.tap
      : loot != nullptr
          ? loot
          : ChooseButton(buttons, ui->IsPopupActive<ViewModels::DefeatViewModel>());
  if (pick == nullptr) return true;
  const engine::Rect r = pick->screenRect;
  engine::Log::Infof("[Autoplay]: tapping '{}'", pick->path);
  Tap({r.x + r.width * 0.5f, r.y + r.height * 0.5f});
  nextTapReal_ = now + kTapInterval;
  ++buttonTaps_;
  return true;
}

const engine::ui::VisibleElement* AutoplayBot::ChooseButton(
    const std::vector<engine::ui::VisibleElement>& buttons, bool defeat) const {
  auto choose = [&](auto words) -> const engine::ui::VisibleElement* {
    for (std::string_view word : words) {
      for (const engine::ui::VisibleElement& b : buttons) {
        const std::string name = Lower(b.name);
        if (HasWord(name, word) && !AsksForAd(name)) return &b;
      }
    }
    return nullptr;
  };
  return defeat ? choose(kDefeatWords) : choose(kGoOnWords);
}

bool AutoplayBot::BulletCameraShowing() const {
  const auto* camera = world_.FindFirstObjectOfType<engine::ActionCamera>();
  return camera != nullptr && camera->IsShowingAction();
}

bool AutoplayBot::ScopeOpen() const {
  const Controller::PlayerController* player = Controller::PlayerController::player.Get();
  if (player == nullptr) return false;
  const engine::SceneObject* rig = player->fpsModObject.Get();
  return rig != nullptr && rig->ActiveInHierarchy();
}

engine::Vec3 AutoplayBot::HeadOf(const engine::SceneObject& soldier) const {
  // Where the head will be when a bullet fired now arrives: a walking
  // soldier is led by his speed times the bullet's flight.
  const engine::Vec3 now = HeadNow(soldier);
  const auto* agent = soldier.GetComponent<engine::NavAgent>();
  const Weapons::Gun* gun = Weapons::Gun::gun.Get();
  const engine::Camera* camera = ViewCamera();
  if (agent == nullptr || gun == nullptr || camera == nullptr || !(gun->bulletForce > 0))
    return now;
  const float flight =
      engine::Length(now - camera->GetTransform().Position()) / gun->bulletForce + kLeadLatency;
  return now + agent->Velocity() * flight;
}

engine::Vec3 AutoplayBot::HeadNow(const engine::SceneObject& soldier) const {
  if (const std::optional<engine::Vec3> explosive = ExplosiveAimPoint(soldier)) return *explosive;
  if (const std::optional<engine::Vec3> chest = StoryAimPoint(soldier)) return *chest;
  // The head zone's collider: an object named "...Head..." under the soldier.
  std::vector<engine::Collider*> colliders;
  soldier.GetComponentsInChildren<engine::Collider>(colliders);
  for (engine::Collider* c : colliders) {
    if (Lower(c->Object().Name()).find("head") != std::string::npos) {
      const engine::Bounds b = c->GetBounds();
      if (engine::SqrLength(b.extents) > 0) return b.center;
      return c->GetTransform().Position();
    }
  }
  // No head zone: where a standing person's head is.
  return soldier.GetTransform().Position() + engine::Vec3{0, 1.65f, 0};
}

bool AutoplayBot::CanSee(const engine::Camera& camera, const engine::SceneObject& soldier,
                         engine::Vec3 head) const {
  const engine::Vec3 from = camera.GetTransform().Position();
  const engine::Vec3 to = head - from;
  const float distance = engine::Length(to);
  if (distance < 0.01f) return false;
  engine::RaycastHit hit;
  auto& physics = engine::Physics(world_);
  if (!physics.Raycast(engine::Ray{from, to / distance}, hit, distance + 1.0f)) return true;
  const engine::SceneObject* struck = hit.Object();
  for (const engine::SceneObject* o = struck; o != nullptr; o = o->Parent()) {
    if (o == &soldier) return true;
  }
  return hit.distance >= distance - 0.05f;
}

engine::SceneObject* AutoplayBot::PickTarget(const engine::Camera& camera) {
  auto* enemies = LiveEnemies();
  if (enemies == nullptr) return nullptr;
  const engine::Transform& lens = camera.GetTransform();
  if (engine::SceneObject* story = ChooseStoryTarget(world_)) return (target_ = story).Get();
  if (engine::SceneObject* explosive =
          ChooseExplosive(world_, LiveSoldiers(*enemies), lens.Position(), lens.Forward())) {
    target_ = explosive;
    return explosive;
  }
  if (engine::SceneObject* current = target_.Get()) {
    const auto* health = current->GetComponent<Controller::DamageManager>();
    if (current->ActiveInHierarchy() && (health == nullptr || health->hp > 0) &&
        enemies->IsListed(*current)) {
      return current;
    }
  }
  // The nearest visible soldier to where the view points now.
  const engine::Vec3 eye = camera.GetTransform().Position();
  const Angles view = AnglesOf(camera.GetTransform().Forward());
  engine::SceneObject* best = nullptr;
  float bestCost = 0;
  for (const auto& entry : enemies->enemyList) {
    engine::SceneObject* soldier = entry.Get();
    if (soldier == nullptr || !soldier->ActiveInHierarchy()) continue;
    const auto* health = soldier->GetComponent<Controller::DamageManager>();
    if (health != nullptr && health->hp <= 0) continue;
    const engine::Vec3 head = HeadOf(*soldier);
    const Angles to = AnglesOf(head - eye);
    float cost = std::abs(WrapDegrees(to.yaw - view.yaw)) + std::abs(to.pitch - view.pitch);
    if (!CanSee(camera, *soldier, head)) cost += 1000.0f;
    if (best == nullptr || cost < bestCost) {
      best = soldier;
      bestCost = cost;
    }
  }
  target_ = best;
  return best;
}

bool AutoplayBot::AimOnTarget(const engine::Camera& camera) const {
  const engine::Transform& t = camera.GetTransform();
  engine::RaycastHit hit;
  return engine::Physics(world_).Raycast(engine::Ray{t.Position(), t.Forward()}, hit, 2000.0f,
                                         engine::LayerMask::Of(engine::kTargetLayer));
}

const engine::Camera* AutoplayBot::ViewCamera() const {
  const std::vector<engine::Camera*> cameras = engine::Camera::AllCameras(world_);
  if (!cameras.empty()) return cameras.back();
  return engine::Camera::Main(world_);
}

engine::Vec2 AutoplayBot::ScreenSize() const {
  engine::Screen& screen = engine::Screen::In(world_);
  return {static_cast<float>(screen.Width()), static_cast<float>(screen.Height())};
}

// --- Touches -----------------------------------------------------------------

void AutoplayBot::TouchDown(engine::Vec2 at) {
  input_->Push(engine::InputEvent::TouchDown(at));
  fingerDown_ = true;
  finger_ = at;
  touchDownAt_ = at;
}

void AutoplayBot::MoveFinger(engine::Vec2 to) {
  if (!fingerDown_) return;
  input_->Push(engine::InputEvent::TouchMove(to));
  finger_ = to;
}

void AutoplayBot::LiftFinger() {
  if (!fingerDown_ || input_ == nullptr) return;
  input_->Push(engine::InputEvent::TouchUp(finger_));
  fingerDown_ = false;
}

void AutoplayBot::Tap(engine::Vec2 at) {
  input_->Push(engine::InputEvent::TouchDown(at));
  tapUpPending_ = true;
  tapAt_ = at;
}

// --- Aiming ----------------------------------------------------------------
//
// The view answers a drag with a short lag. The bot keeps, per axis, in view
// degrees, the share of its drags meant to correct the aim and how much of
// that the view already shows (the same lag); each frame it asks for a share
// of what is left (the aim error less the part given but not shown yet).

namespace {

constexpr float kLagPerFrame = 0.08f;  // how fast the view follows a drag
constexpr float kShare = 0.08f;        // of the remaining error, per frame
// Units above the head's middle the aim waits at (the head's radius is
// 0.16), and how deep below the head's top the first frame of the drop
// should reach.
constexpr float kHoldAbove = 0.24f;
constexpr float kDropDepth = 0.2f;
constexpr double kDropTime = 0.4;  // real seconds the drop is left to run

}  // namespace

float AutoplayBot::HoldDegrees(float distance) {
  return std::atan2(kHoldAbove, distance) * engine::kRad2Deg;
}

AutoplayBot::Goal AutoplayBot::Wanted(const engine::Camera& camera) {
  engine::SceneObject* soldier = PickTarget(camera);
  const engine::Transform& eye = camera.GetTransform();
  const Angles view = AnglesOf(eye.Forward());
  if (soldier == nullptr) return {{view.yaw, view.pitch}};
  const engine::Vec3 toHead = HeadOf(*soldier) - eye.Position();
  const float distance = std::max(engine::Length(toHead), 0.1f);
  const Angles goal = AnglesOf(toHead);
  // Wait just above the head (the drop onto it is TryDrop's), so that the
  // head is the first thing the aim meets.
  const float headDegrees = std::atan2(0.1f, distance) * engine::kRad2Deg;
  const float dt = world_.GetTime().UnscaledDeltaTime();
  // While the rifle cycles (no round chambered, or cooling down) it cannot
  // fire: the aim goes straight to the middle of the head, and the shot
  // comes from there the moment the rifle is ready.
  const engine::RealInstant now = world_.GetTime().RealNow();
  if (CanSee(camera, *soldier, HeadOf(*soldier))) {
    hiddenTarget_.Reset();
  } else if (hiddenTarget_.Get() != soldier) {
    hiddenTarget_ = soldier;
    hiddenSinceReal_ = now;
  }
  const bool waitForSight = hiddenTarget_.Get() == soldier && now - hiddenSinceReal_ < kHiddenWait;
  const Weapons::Gun* gun = Weapons::Gun::gun.Get();
  const bool ready = gun == nullptr || gun->ReadyToFire();
  if (waitForSight) {
    above_ = HoldDegrees(distance);
  } else if (!ready) {
    above_ = 0.0f;
  } else {
    above_ = std::min(HoldDegrees(distance), above_ + headDegrees * 8.0f * dt);
  }
  return {{goal.yaw, goal.pitch + above_}, waitForSight};
}

void AutoplayBot::StartDrag(const engine::Camera& camera) {
  // Where the finger goes down: with room for the drag still to come, on the
  // side of the dead box the drag leads away from.
  const Angles view = AnglesOf(camera.GetTransform().Forward());
  const engine::Vec2 wanted = Wanted(camera).angles;
  const engine::Vec2 perPixel = DegreesPerPixel();
  const engine::Vec2 need{WrapDegrees(wanted.x - view.yaw) / perPixel.x,
                          (wanted.y - view.pitch) / perPixel.y};
  const engine::Vec2 size = ScreenSize();
  fingerSide_ = need.y >= 0 ? 1.0f : -1.0f;
  const float halfRoom = size.x * 0.5f - kSideMargin - 40.0f;
  engine::Vec2 spot{size.x * 0.5f, fingerSide_ > 0 ? size.y * 0.12f : size.y * 0.88f};
  if (std::abs(need.x) > halfRoom) {
    spot.x = need.x > 0 ? kSideMargin + 20.0f : size.x - kSideMargin - 20.0f;
  }
  if (input_->IsOverInterface(spot)) spot.y = size.y * 0.5f;
  TouchDown(spot);
}

void AutoplayBot::Drag(engine::Vec2 pixels) {
  MoveFinger(finger_ + pixels);
}

engine::Vec2 AutoplayBot::DegreesPerPixel() const {
  const Weapons::FPSController* aim = Weapons::FPSController::fpsController.Get();
  if (aim == nullptr) return {0.05f, 0.05f};
  const float perAxisUnit = engine::Input::kDragAxisScale * aim->aimSensitivity;
  const engine::Vec2 perPixel{aim->sensitivityX * aim->sensitivityXMult * perAxisUnit,
                              aim->sensitivityY * aim->sensitivityYMult * perAxisUnit};
  return {perPixel.x, aim->invertY ? -perPixel.y : perPixel.y};
}

bool AutoplayBot::TryDrop(const engine::Camera& camera, const engine::SceneObject& soldier,
                          engine::Vec2 error) {
  const Weapons::Gun* gun = Weapons::Gun::gun.Get();
  const bool ready = gun != nullptr && gun->ReadyToFire();
  if (!ready || aim_ == Aim::WaitingForSight || AimOnTarget(camera)) return false;
  const float distance =
      std::max(engine::Length(HeadOf(soldier) - camera.GetTransform().Position()), 0.1f);
  const float unit = std::atan2(1.0f, distance) * engine::kRad2Deg;  // degrees per unit there
  const float hold = HoldDegrees(distance);
  if (above_ < hold * 0.99f || std::abs(error.x) > 0.05f * unit ||
      std::abs(error.y) > 0.04f * unit) {
    return false;
  }
  // The view covers about kLagPerFrame × 0.8 of a new turn in its first
  // frame: ask for enough that this first frame already goes deep.
  const float firstStep = (kHoldAbove - 0.16f + kDropDepth) * unit;
  const float turn = firstStep / (kLagPerFrame * 0.8f);
  Drag(hand_.Flick({0.0f, -turn / DegreesPerPixel().y}));
  return true;
}

void AutoplayBot::StepAim(engine::RealInstant now) {
  // What the view allows first: the scope closed (open it), or open without
  // a finger down (start a drag); then the finger's state.
  if (!ScopeOpen()) {
    StepScopeClosed(now);
    return;
  }
  const engine::Camera* camera = ViewCamera();
  if (camera == nullptr) return;
  if (!fingerDown_) {
    StepFingerUp(*camera, now);
    return;
  }
  WatchForShot(now);
  switch (aim_) {
    case Aim::Opening:
      StepOpening(now);
      break;
    case Aim::Settling:
      StepSettling(now);
      break;
    case Aim::Idle:
    case Aim::Tracking:
    case Aim::WaitingForSight:
      StepTracking(*camera, now);
      break;
  }
}

void AutoplayBot::StepScopeClosed(engine::RealInstant now) {
  if (aim_ == Aim::Opening && now - aimSinceReal_ < kScopeWait) return;
  if (fingerDown_) {
    LiftFinger();  // touch again next frame
    aim_ = Aim::Idle;
    return;
  }
  // Low on the screen, away from the interface: the drag that follows has
  // the rest of the screen above it.
  const engine::Vec2 size = ScreenSize();
  const std::array<engine::Vec2, 4> spots = {
      engine::Vec2{size.x * 0.5f, size.y * 0.14f}, engine::Vec2{size.x * 0.4f, size.y * 0.2f},
      engine::Vec2{size.x * 0.6f, size.y * 0.2f}, engine::Vec2{size.x * 0.5f, size.y * 0.5f}};
  for (engine::Vec2 spot : spots) {
    if (input_->IsOverInterface(spot)) continue;
    TouchDown(spot);
    fingerSide_ = 1.0f;
    aim_ = Aim::Opening;
    aimSinceReal_ = now;
    lastRounds_ = RoundsOf(Weapons::Gun::gun.Get());
    return;
  }
}

void AutoplayBot::StepFingerUp(const engine::Camera& camera, engine::RealInstant now) {
  // The scope is open without a finger (lifted to start a new drag).
  if (AimOnTarget(camera)) return;
  StartDrag(camera);
  aim_ = Aim::Settling;
  aimSinceReal_ = now;
}

void AutoplayBot::WatchForShot(engine::RealInstant now) {
  correctionSeen_ = correctionSeen_ + (correctionGiven_ - correctionSeen_) * kLagPerFrame;
  // A shot: the kick and the bullet camera move the view; wait for them.
  const Rounds rounds = RoundsOf(Weapons::Gun::gun.Get());
  if (Fired(lastRounds_, rounds)) {
    aim_ = Aim::Settling;
    aimSinceReal_ = now;
    nextSettle_ = Settle::AfterShot;
    target_.Reset();
  }
  lastRounds_ = rounds;
}

void AutoplayBot::StepOpening(engine::RealInstant now) {
  // The scope has opened under the finger: let the view settle first.
  aim_ = Aim::Settling;
  aimSinceReal_ = now;
  StepSettling(now);
}

void AutoplayBot::StepSettling(engine::RealInstant now) {
  // Out of the dead box first (a little, on the finger's side), so that
  // the touch is a drag; then let the view come to rest.
  const float boxEdge = touchDownAt_.y + fingerSide_ * kDeadBox;
  const bool inBox = fingerSide_ > 0 ? finger_.y < boxEdge : finger_.y > boxEdge;
  if (inBox) {
    MoveFinger({finger_.x, boxEdge + fingerSide_ * 2.0f});
    aimSinceReal_ = now;
    return;
  }
  const bool slowed = world_.GetTime().TimeScale() < 0.95f;
  // Real seconds the view is left alone after a shot or a new touch.
  const double settle = nextSettle_ == Settle::AfterShot ? hand_.GetPace().afterShotSeconds
                                                         : hand_.GetPace().settleSeconds;
  if (slowed || now - aimSinceReal_ < settle) return;
  nextSettle_ = Settle::AfterTouch;
  correctionGiven_ = correctionSeen_ = {};
  aim_ = Aim::Tracking;
}

void AutoplayBot::StepTracking(const engine::Camera& camera, engine::RealInstant now) {
  if (now - dropSinceReal_ < kDropTime) return;  // the drop runs its course
  const Angles view = AnglesOf(camera.GetTransform().Forward());
  const Goal goal = Wanted(camera);
  aim_ = goal.waitForSight ? Aim::WaitingForSight : Aim::Tracking;
  const engine::Vec2 error{WrapDegrees(goal.angles.x - view.yaw), goal.angles.y - view.pitch};
  if (engine::SceneObject* soldier = target_.Get();
      soldier != nullptr && TryDrop(camera, *soldier, error)) {
    dropSinceReal_ = now;
    return;
  }
  const engine::Vec2 pending = correctionGiven_ - correctionSeen_;
  const engine::Vec2 correction = (error - pending) * kShare;
  const engine::Vec2 perPixel = DegreesPerPixel();
  const engine::Vec2 move = hand_.Move({correction.x / perPixel.x, correction.y / perPixel.y});
  const engine::Vec2 to = finger_ + move;
  const engine::Vec2 size = ScreenSize();
  const bool offScreen = to.x < kSideMargin || to.x > size.x - kSideMargin || to.y < kEdgeMargin ||
                         to.y > size.y - kEdgeMargin;
  if (offScreen) {
    // Out of room for this drag: lift, and start a new one next frame
    // (never while the aim rests on someone, which would fire).
    if (!AimOnTarget(camera)) {
      LiftFinger();
      aim_ = Aim::Idle;
    }
    return;
  }
  Drag(move);
  correctionGiven_ = correctionGiven_ + engine::Vec2{move.x * perPixel.x, move.y * perPixel.y};
}

}  // namespace app
