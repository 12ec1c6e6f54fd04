#include "gameplay/player/PlayerController.h"

#include "engine/content/ComponentRegistry.h"
#include "engine/core/World.h"
#include "engine/packages/waypoints/WaypointMover.h"
#include "gameplay/enemies/AnimationController.h"
#include "gameplay/enemies/EnemyController.h"
#include "gameplay/enemies/EnemyManager.h"
#include "gameplay/level/LevelBehaviour.h"
#include "gameplay/level/LevelManager.h"
#include "gameplay/route/PathController.h"
#include "gameplay/weapon/Gun.h"

namespace Controller {

namespace {

// The mover's speed while running on to the next cover, units per second.
constexpr float kRunSpeed = 15.0f;

}  // namespace

void PlayerController::Describe(engine::ComponentType<PlayerController>& type) {
  type.Field("isGunControl", &PlayerController::isGunControl);
  type.Field("animationController", &PlayerController::animationController);
  type.Field("currentRunAnim", &PlayerController::currentRunAnim);
  type.Field("tpsCharacter", &PlayerController::tpsCharacter);
  type.Field("fpsModObject", &PlayerController::fpsModObject);
  type.Field("saveCamPos", &PlayerController::saveCamPos);
  type.Operation("MoveForwardFront", &PlayerController::MoveForwardFront);
}

// --- Set-up -------------------------------------------------------------------

void PlayerController::OnCreated() {
  if (!animationController) animationController = GetComponent<AnimationController>();
  player = this;
  paths = PathController::pathController;
  startRot = GetTransform().Rotation();
}

void PlayerController::OnEnabled() {
  Managers::LevelManager::LevelLoaded.Add(
      engine::Callback<>::Bind(this, &PlayerController::OnLevelLoaded));
}

void PlayerController::OnDisabled() {
  Managers::LevelManager::LevelLoaded.Remove(
      engine::Callback<>::Bind(this, &PlayerController::OnLevelLoaded));
}

void PlayerController::OnLevelLoaded() {
  paths = PathController::pathController;
}

// --- Per frame ----------------------------------------------------------------

void PlayerController::EachFrame() {
  engine::SceneObject* target = lookTarget.Get();
  if (!lookControl || target == nullptr) return;
  engine::Transform& self = GetTransform();
  const engine::Vec3 to = target->GetTransform().Position() - self.Position();
  const engine::Vec3 flat{to.x, 0.0f, to.z};
  if (flat.x == 0.0f && flat.z == 0.0f) return;
  self.SetRotation(engine::Slerp(self.Rotation(), engine::Quat::LookRotation(flat),
                                 2.0f * GetWorld().GetTime().DeltaTime()));
}

// --- Covers and moves ---------------------------------------------------------

void PlayerController::CoverStopAnim(float pauseTime, engine::Vec3 camPos,
                                     const std::string& stopAnim, const std::string& runAnim,
                                     float currentSpeed, bool isControl, float smoothTime,
                                     engine::Vec3 fpscamAlign) {
  (void)camPos;
  (void)currentSpeed;
  TargetPathChange();
  lookControl = true;
  isGunControl = isControl;
  if (engine::SceneObject* rig = fpsModObject.Get()) {
    rig->GetTransform().SetLocalPosition(GetTransform().LocalPosition() + fpscamAlign);
  }
  if (engine::WaypointMover* mover = RouteMover()) {
    if (pauseTime > 0) {
      mover->Pause(pauseTime);
      mover->SetSpeed(1.0f);
    } else {
      mover->Stop();
    }
  }
  if (AnimationController* anim = animationController.Get()) anim->ChangeAnimStateString(stopAnim);
  currentRunAnim = runAnim;
  mForwardpauseTime = smoothTime;
}

void PlayerController::MoveForwardFront() {
  if (AnimationController* anim = animationController.Get())
    anim->ChangeAnimStateString(currentRunAnim);
  isGunControl = false;
  engine::WaypointMover* mover = RouteMover();
  if (mover != nullptr) mover->Pause(mForwardpauseTime);
  TargetPathChange();
  if (mover != nullptr) mover->SetSpeed(kRunSpeed);
}

void PlayerController::TargetPathChange() {
  EnemyController* enemies = EnemyController::enemy.Get();
  Managers::EnemyManager* manager = Managers::EnemyManager::Instance();
  if (enemies == nullptr || manager == nullptr) return;
  const std::int32_t open = manager->spawnOpenCounter;
  if (open < 0 || static_cast<std::size_t>(open) >= enemies->enemyPosList.size()) return;
  lookTarget = enemies->enemyPosList[static_cast<std::size_t>(open)];
  if (open == 0) FirstCoverLook();
}

void PlayerController::FirstCoverLook() {
  lookControl = false;
  engine::SceneObject* target = lookTarget.Get();
  if (target == nullptr) return;
  const engine::Vec3 to = target->GetTransform().Position() - GetTransform().Position();
  const engine::Vec3 flat{to.x, 0.0f, to.z};
  if (flat.x == 0.0f && flat.z == 0.0f) return;
  GetTransform().SetRotation(engine::Quat::LookRotation(flat));
}

void PlayerController::RestartRoute() {
  if (engine::WaypointMover* mover = RouteMover()) mover->Restart();
}

void PlayerController::StopRoute() {
  engine::WaypointMover* mover = RouteMover();
  if (mover == nullptr) return;
  mover->Stop();
  mover->SetCurrentWaypointIndex(0);
}

engine::WaypointMover* PlayerController::RouteMover() const {
  return GetComponent<engine::WaypointMover>();
}

void PlayerController::SetShown(const engine::Ref<engine::SceneObject>& object, bool shown) {
  if (engine::SceneObject* o = object.Get()) o->SetActive(shown);
}

// --- Routines -----------------------------------------------------------------

engine::Routine PlayerController::OpenTps(float time) {
  bool bonus = false;
  if (Managers::LevelManager* levels = Managers::LevelManager::Instance()) {
    if (Behaviours::LevelBehaviour* level = levels->CurrentLevel.Get()) bonus = level->isBonus;
  }
  if (!bonus) {
    // Ends slow motion: the effect factor only, so a pause stays a pause.
    GetWorld().GetTime().SetEffectFactor(1.0f);
    if (engine::WaypointMover* mover = RouteMover(); mover != nullptr && !mover->IsFinished()) {
      if (engine::SceneObject* next = mover->NextWaypoint()) {
        // Turned about the vertical only, like the turn toward the group.
        const engine::Vec3 to = next->GetTransform().Position() - GetTransform().Position();
        if (to.x != 0.0f || to.z != 0.0f)
          GetTransform().SetRotation(engine::Quat::LookRotation(engine::Vec3{to.x, 0.0f, to.z}));
      }
    }
    lookControl = false;
    isGunControl = false;
  }
  co_await engine::WaitGameSeconds{time};
  SetShown(fpsModObject, false);
  SetShown(tpsCharacter, true);

  Managers::EnemyManager* manager = Managers::EnemyManager::Instance();
  const std::int32_t groupsLeft = manager != nullptr ? manager->currentLevel_enemyCounter : 0;
  const Weapons::Gun* rifle = Weapons::Gun::gun.Get();
  const std::int32_t clip = rifle != nullptr ? rifle->Clip : 0;
  if (clip <= 0 || groupsLeft <= 0) {
    if (Managers::LevelManager* levels = Managers::LevelManager::Instance()) {
      if (Behaviours::LevelBehaviour* level = levels->CurrentLevel.Get()) {
        level->LevelCompleteState(groupsLeft <= 0 || clip > 0);
      }
    }
    co_return;
  }
  MoveForwardFront();
}

engine::Routine PlayerController::DeadTps(float t) {
  isGunControl = false;
  co_await engine::WaitGameSeconds{t};
  SetShown(fpsModObject, false);
  SetShown(tpsCharacter, true);
}

}  // namespace Controller
