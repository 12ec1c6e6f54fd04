#include "AutoplayBot.h"

// Sections: what the bot sees (screens, soldiers, the view), touches, aiming.

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <string_view>
#include <vector>

#include "engine/core/Layers.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/math/Math.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/CanvasSystem.h"
#include "gameplay/enemies/DamageManager.h"
#include "gameplay/enemies/EnemyManager.h"
#include "gameplay/player/PlayerController.h"
#include "gameplay/weapon/Gun.h"
#include "ui/UIManager.h"
#include "ui/screens/map/MapView.h"

namespace app {
namespace {

// Buttons that go on without an ad, by the words in their object's name, in
// order of preference. On the defeat popup "continue" is the paid continue,
// so there only retrying and closing count.
constexpr std::array<std::string_view, 6> kGoOnWords = {"continue", "retry", "nothanks",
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
constexpr float kMaxMovePerFrame = 24.0f;  // pixels

std::string Lower(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

bool HasWord(const std::string& name, std::string_view word) {
  if (word == "ad") {
    // "ad" alone or as a word start after a separator or a capital letter's
    // lower-cased form is too loose; look for it at the start or end only.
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

std::int32_t RoundsOf(const Weapons::Gun* gun) {
  if (gun == nullptr) return -1;
  return std::max(0, gun->Clip) + std::max(0, gun->AmmoIn);
}

}  // namespace

AutoplayBot::AutoplayBot(engine::World& world) : world_(world) {}

void AutoplayBot::Step() {
  input_ = world_.GetService<engine::Input>();
  if (input_ == nullptr) return;
  if (tapUpPending_) {
    input_->Push(engine::InputEvent::TouchUp(tapAt_));
    tapUpPending_ = false;
    return;
  }
  if (HandleScreens()) return;

  Controller::PlayerController* player = Controller::PlayerController::player.Get();
  auto* enemies = world_.FindFirstObjectOfType<Managers::EnemyManager>();
  const bool soldiersAlive = enemies != nullptr && enemies->LiveEnemyCount() > 0;
  if (player == nullptr || !player->isGunControl || !soldiersAlive) {
    LiftFinger();
    aim_ = Aim::Idle;
    target_.Reset();
    return;
  }
  const double now = world_.GetTime().RealTime();
  const engine::Camera* camera = engine::Camera::Main(world_);
  if (!ScopeOpen()) {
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
      aim_ = Aim::Opening;
      aimSinceReal_ = now;
      lastRounds_ = RoundsOf(Weapons::Gun::gun.Get());
      return;
    }
    return;
  }
  if (camera == nullptr) return;
  if (!fingerDown_) {
    // The scope is open without a finger (lifted to start a new drag).
    const engine::Vec2 size = ScreenSize();
    const engine::Vec2 spot{size.x * 0.5f, size.y * 0.14f};
    if (AimOnTarget(*camera) || input_->IsOverInterface(spot)) return;
    TouchDown(spot);
    aim_ = Aim::Settling;
    aimSinceReal_ = now;
    stillSinceReal_ = now;
    return;
  }
  StepAim(*camera);
}

void AutoplayBot::Release() {
  if (input_ == nullptr) input_ = world_.GetService<engine::Input>();
  if (input_ == nullptr) return;
  if (tapUpPending_) {
    input_->Push(engine::InputEvent::TouchUp(tapAt_));
    tapUpPending_ = false;
  }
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
  const double now = world_.GetTime().RealTime();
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
  auto choose = [&](auto words) -> const engine::ui::VisibleElement* {
    for (std::string_view word : words) {
      for (const engine::ui::VisibleElement& b : buttons) {
        const std::string name = Lower(b.name);
        if (HasWord(name, word) && !AsksForAd(name)) return &b;
      }
    }
    return nullptr;
  };
  const engine::ui::VisibleElement* pick =
      ui->IsPopupActive("DefeatViewModel") ? choose(kDefeatWords) : choose(kGoOnWords);
  if (pick == nullptr) return true;
  const engine::Rect r = pick->screenRect;
  engine::Log::Infof("[Autoplay]: tapping '{}'", pick->path);
  Tap({r.x + r.width * 0.5f, r.y + r.height * 0.5f});
  nextTapReal_ = now + kTapInterval;
  ++buttonTaps_;
  return true;
}

bool AutoplayBot::ScopeOpen() const {
  const Controller::PlayerController* player = Controller::PlayerController::player.Get();
  if (player == nullptr) return false;
  const engine::SceneObject* rig = player->fpsModObject.Get();
  return rig != nullptr && rig->ActiveInHierarchy();
}

engine::Vec3 AutoplayBot::HeadOf(const engine::SceneObject& soldier) const {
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
  auto* enemies = world_.FindFirstObjectOfType<Managers::EnemyManager>();
  if (enemies == nullptr) return nullptr;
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

void AutoplayBot::Rearm(const engine::Camera& camera, bool learn) {
  const Angles now = AnglesOf(camera.GetTransform().Forward());
  // What the last drag did, once the view has come to rest: the feel of the
  // rifle, refined with every drag.
  if (learn && std::abs(dragSinceRest_.x) > 8.0f) {
    const float sample = WrapDegrees(now.yaw - restYaw_) / dragSinceRest_.x;
    if (std::abs(sample) > 1e-4f && std::abs(sample) < 5.0f) {
      yawPerPixel_ = yawSamples_ == 0 ? sample : 0.5f * (yawPerPixel_ + sample);
      ++yawSamples_;
    }
  }
  if (learn && std::abs(dragSinceRest_.y) > 8.0f) {
    const float sample = (now.pitch - restPitch_) / dragSinceRest_.y;
    if (std::abs(sample) > 1e-4f && std::abs(sample) < 5.0f) {
      pitchPerPixel_ = pitchSamples_ == 0 ? sample : 0.5f * (pitchPerPixel_ + sample);
      ++pitchSamples_;
    }
  }
  restYaw_ = now.yaw;
  restPitch_ = now.pitch;
  dragSinceRest_ = {};
}

void AutoplayBot::StepAim(const engine::Camera& camera) {
  const double now = world_.GetTime().RealTime();
  const engine::Transform& eye = camera.GetTransform();
  const Angles view = AnglesOf(eye.Forward());
  const float speed = std::abs(WrapDegrees(view.yaw - lastYaw_)) + std::abs(view.pitch - lastPitch_);
  lastYaw_ = view.yaw;
  lastPitch_ = view.pitch;

  // A shot: the kick and the bullet camera move the view; wait for them.
  const std::int32_t rounds = RoundsOf(Weapons::Gun::gun.Get());
  if (lastRounds_ >= 0 && rounds >= 0 && rounds < lastRounds_) {
    aim_ = Aim::Settling;
    aimSinceReal_ = now;
    stillSinceReal_ = now;
    target_.Reset();
  }
  lastRounds_ = rounds;

  const engine::Vec2 size = ScreenSize();
  if (aim_ == Aim::Opening) {
    aim_ = Aim::Settling;
    stillSinceReal_ = now;
    aimSinceReal_ = now;
  }
  if (aim_ == Aim::Settling) {
    // Out of the dead box first, upward: the view rises, away from the
    // soldiers, and every later drag counts.
    if (finger_.y < touchDownAt_.y + kDeadBox) {
      MoveFinger({finger_.x, std::min(finger_.y + kMaxMovePerFrame, touchDownAt_.y + kDeadBox + 2)});
      stillSinceReal_ = now;
      return;
    }
    const bool slowed = world_.GetTime().TimeScale() < 0.95f;
    if (slowed || speed > 0.05f) stillSinceReal_ = now;
    const bool rested = now - stillSinceReal_ > 0.12 || now - aimSinceReal_ > 1.5;
    if (slowed || !rested) return;
    Rearm(camera, false);
    aim_ = Aim::Tracking;
    return;
  }

  engine::SceneObject* soldier = PickTarget(camera);
  if (soldier == nullptr) return;
  const engine::Vec3 head = HeadOf(*soldier);
  const engine::Vec3 toHead = head - eye.Position();
  const float distance = std::max(engine::Length(toHead), 0.1f);
  const Angles goal = AnglesOf(toHead);
  // Come down onto the head from above: hold a little above it until level
  // with it sideways, then descend.
  const float headDegrees = std::atan2(0.12f, distance) * engine::kRad2Deg;
  const float yawError = WrapDegrees(goal.yaw - view.yaw);
  const float above = std::abs(yawError) > headDegrees * 0.5f ? headDegrees * 4.0f : 0.0f;
  const Angles wanted{goal.yaw, goal.pitch + above};

  // Where the view will come to rest with the drag given so far, and what
  // is left to drag.
  const float restingYaw = restYaw_ + yawPerPixel_ * dragSinceRest_.x;
  const float restingPitch = restPitch_ + pitchPerPixel_ * dragSinceRest_.y;
  engine::Vec2 move{WrapDegrees(wanted.yaw - restingYaw) / yawPerPixel_,
                    (wanted.pitch - restingPitch) / pitchPerPixel_};
  move.x = std::clamp(move.x, -kMaxMovePerFrame, kMaxMovePerFrame);
  move.y = std::clamp(move.y, -kMaxMovePerFrame, kMaxMovePerFrame);
  if (std::abs(move.x) < 0.05f && std::abs(move.y) < 0.05f) {
    // Resting on the goal: let the view settle and take the feel again.
    if (speed < 0.02f && std::abs(dragSinceRest_.x) + std::abs(dragSinceRest_.y) > 8.0f) {
      Rearm(camera, true);
    }
    return;
  }
  engine::Vec2 to = finger_ + move;
  const bool offScreen = to.x < kSideMargin || to.x > size.x - kSideMargin ||
                         to.y < kEdgeMargin || to.y > size.y - kEdgeMargin;
  const bool inDeadBox = to.y < touchDownAt_.y + kDeadBox;
  if (offScreen || inDeadBox) {
    // Out of room for this drag: lift, and start a new one next frame
    // (never while the aim rests on someone, which would fire).
    if (!AimOnTarget(camera)) {
      LiftFinger();
      aim_ = Aim::Idle;
    }
    return;
  }
  MoveFinger(to);
  dragSinceRest_ = dragSinceRest_ + move;
}

}  // namespace app
