/*
 * Drives a soldier through shared fields: the branches write movePosition, the acquire routine
 * writes Target and lookDir, and DestinationStep and TurnStep carry these out at the end of
 * EachFrame. Setting Target moves an unalarmed soldier from PatrolBranch to EngageBranch, while an
 * alarmed one with flee points stays in FleeBranch with or without a target. The controller's
 * animAll doubles as the freeze flag, cleared when the soldier stops to fire and read through
 * IsFrozen. Both firing branches share shootStartTime and go through FireAtTarget to ShootTarget.
 */
#include "gameplay/enemies/EnemyAdvanced.h"

// Sections: set-up and tear-down, the per-frame brain (flee, engage, patrol,
// turn, destination), the alarm and the acquire routine, aiming and firing.

#include <cmath>

#include "audio/AudioManager.h"
#include "core/EngineExtensions.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/reflect/ComponentRegistry.h"
#include "engine/content/ObjectTemplate.h"
#include "engine/core/World.h"
#include "engine/math/Quat.h"
#include "engine/navigation/NavAgent.h"
#include "engine/packages/targets/TargetRegistry.h"
#include "engine/physics/CharacterMover.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ParticleEffect.h"
#include "gameplay/enemies/AnimationController.h"
#include "gameplay/enemies/EnemySpawner.h"
#include "gameplay/mission/MissionRecord.h"

namespace Controller {

namespace {

constexpr std::size_t kAnimPairs = 4;
constexpr float kFleeSpeed = 4.0f;
constexpr float kPatrolRethink = 5.0f;         // game seconds between patrol targets
constexpr float kTurnDegreesPerSecond = 5e7f;  // a turn completes in one frame
constexpr float kLookTolerance = 0.1f;         // degrees
constexpr float kAcquireDelay = 0.5f;          // game seconds
constexpr float kProjectileLifetime = 3.0f;
constexpr float kShootFxLifetime = 2.0f;

// The yaw part of a rotation: x and z dropped, y and w kept (normalised).
engine::Quat YawOf(engine::Quat q) {
  const float length = std::sqrt(q.y * q.y + q.w * q.w);
  // y and w are both zero for a half turn about a horizontal axis. No yaw can be read from it, and
  // dividing by the length would fail.
  if (length <= 0.0f) return engine::Quat::Identity();
  return {0.0f, q.y / length, 0.0f, q.w / length};
}

float YawDegrees(engine::Quat q) {
  return engine::EulerAngles(q).y;
}

float YawDifference(float a, float b) {
  // Folds the difference to the shorter way round: 350 and 10 differ by 340, which becomes 20.
  // Without the fold, two headings on either side of 0 degrees would look far apart to TurnStep.
  float d = std::fmod(std::abs(a - b), 360.0f);
  return d > 180.0f ? 360.0f - d : d;
}

}  // namespace

void EnemyAdvanced::Describe(engine::ComponentType<EnemyAdvanced>& type) {
  type.Field("oneShotMuzzleFX", &EnemyAdvanced::oneShotMuzzleFX);
  type.Field("animator", &EnemyAdvanced::animator);
  type.Field("PatrolDistance", &EnemyAdvanced::PatrolDistance);
  type.Field("TargetTag", &EnemyAdvanced::TargetTag);
  type.Field("Rush", &EnemyAdvanced::Rush);
  type.Field("DetectDistance", &EnemyAdvanced::DetectDistance);
  type.Field("animString", &EnemyAdvanced::animString);
  type.Field("animString2", &EnemyAdvanced::animString2);
  type.Field("MuzzlePoint", &EnemyAdvanced::MuzzlePoint);
  type.Field("Projectile", &EnemyAdvanced::Projectile);
  type.Field("ShootRate", &EnemyAdvanced::ShootRate);
  type.Field("ShootForce", &EnemyAdvanced::ShootForce);
  type.Field("ShootSpread", &EnemyAdvanced::ShootSpread);
  type.Field("ShootFX", &EnemyAdvanced::ShootFX);
  type.Field("state", &EnemyAdvanced::state);
  type.Field("SoundShoot", &EnemyAdvanced::SoundShoot);
  type.Field("animController", &EnemyAdvanced::animController);
  type.Operation("OnShoot", &EnemyAdvanced::OnShoot);
  type.Operation("FindTarget", &EnemyAdvanced::FindTarget);
  type.Operation("OnHit", &EnemyAdvanced::OnHit);
  type.Operation("OnDeath", &EnemyAdvanced::OnDeath);
}

// --- Set-up and tear-down ------------------------------------------------------

void EnemyAdvanced::OnCreated() {
  // The flash is stopped and its object hidden until SetTargetWithDelay switches it on again.
  if (engine::ParticleEffect* flash = oneShotMuzzleFX.Get()) {
    flash->Stop(true);
    flash->Object().SetActive(false);
  }
  enemy = this;
  if (!animController) animController = GetComponent<AnimationController>();
  // This only reports. RequestPair checks its index against both lists at each call, so a short
  // list causes no out-of-range read and the pairs that do exist still play.
  if (animString.size() < kAnimPairs || animString2.size() < kAnimPairs) {
    Extensions::EngineExtensions::LogError(
        *this, "animString and animString2 need at least 4 names each (they have " +
                   std::to_string(animString.size()) + " and " +
                   std::to_string(animString2.size()) + ")");
    warnedAnimNames_ = true;
  }
}

void EnemyAdvanced::OnStarted() {
  engine::SceneObject* parent = Object().Parent();
  // The search begins at the parent, so a spawner on the soldier's own object is passed over.
  // Without a spawner there are no flee points, and patrol targets are drawn freely.
  enemySpawner = parent != nullptr ? parent->GetComponentInParent<EnemySpawner>() : nullptr;
  NavAgent = GetComponent<engine::NavAgent>();
  Audio = GetComponent<engine::AudioSource>();
  // Under the player's mute and the pause's, like every sound of play.
  if (engine::AudioSource* audio = Audio.Get()) {
    if (Managers::AudioManager* sounds = Managers::AudioManager::Instance()) sounds->Register(audio);
  }
  characterMover_ = GetComponent<engine::CharacterMover>();
  if (!animator) animator = GetComponent<engine::Animator>();
  previousPosId = 0;
  // The player's shots reach soldiers through the ShootAction list of the
  // weapon holder on the player's first-person rig.
  const Mission::IPlayer* player = Mission::Record::Player();
  // Without a player at this moment nothing is subscribed here; the alarm then needs a later
  // ListenForShots or a direct call of OnShoot.
  if (player == nullptr) return;
  if (const Mission::IPlayer::ShotList list = player->Shots(); list.shots != nullptr) {
    ListenForShots(*list.shots, *list.owner);
  }
}

void EnemyAdvanced::ListenForShots(engine::CallbackList<>& shots, engine::Component& owner) {
  // Leaving the former list first keeps the soldier on one list at most, which is all that shots_
  // and shotsOwner_ can remember for the removal.
  StopListening();
  shots.Add(engine::Callback<>::Bind(this, &EnemyAdvanced::OnShoot));
  shots_ = &shots;
  shotsOwner_ = &owner;
}

void EnemyAdvanced::StopListening() {
  if (shots_ != nullptr && shotsOwner_) {
    // The callback is bound afresh for the removal, so it has to name the same object and method
    // that ListenForShots added.
    shots_->Remove(engine::Callback<>::Bind(this, &EnemyAdvanced::OnShoot));
  }
  shots_ = nullptr;
  shotsOwner_ = nullptr;
}

void EnemyAdvanced::OnDestroyed() {
  // Otherwise the player's list would keep a callback bound to a destroyed soldier.
  StopListening();
}

// --- The per-frame brain ----------------------------------------------------------

void EnemyAdvanced::EachFrame() {
  // An empty list counts as no flee points. ChooseFleePoint indexes the list without a check of
  // its own, so this test must stay ahead of FleeBranch.
  const bool fleePoints = enemySpawner && !enemySpawner->enemyFleePoints.empty();
  if (onShoot && fleePoints) {
    FleeBranch();
  } else if (Target) {
    EngageBranch();
  } else {
    PatrolBranch();
  }
  TurnStep();
  DestinationStep();
}

void EnemyAdvanced::FleeBranch() {
  engine::NavAgent* agent = NavAgent.Get();
  // The flight's first frame draws the flee point; later ones draw again
  // only when the agent has lost its path, so the soldier runs to one point
  // instead of switching between points while it moves.
  if (!fleeing_) {
    fleeing_ = true;
    ChooseFleePoint(agent);
    // Returning here lets DestinationStep hand the new point to the agent before a later frame
    // reads RemainingDistance. Read at once, the distance would not yet belong to the flight.
    return;
  }
  const bool travelling = agent != nullptr && agent->RemainingDistance() > agent->stoppingDistance;
  if (travelling) {
    if (!agent->HasPath()) ChooseFleePoint(agent);
    return;
  }
  // At the flee point: stop, freeze and fire.
  movePosition = GetTransform().Position();
  RequestPair(1);
  if (AnimationController* anim = animController.Get()) anim->animAll = nullptr;
  if (agent != nullptr) agent->Stop();
  // Asked for in each frame spent at the flee point, so Target and lookDir are refreshed about
  // every 0.5 s and the soldier keeps turning after a moving player.
  StartAcquire();
  const engine::GameInstant now = GetWorld().GetTime().GameNow();
  if (Target && now - shootStartTime > ShootRate) {
    FireAtTarget(/*engagedRule=*/false);
    shootStartTime = now;
  }
}

void EnemyAdvanced::ChooseFleePoint(engine::NavAgent* agent) {
  if (agent != nullptr) agent->speed = kFleeSpeed;
  const auto& points = enemySpawner->enemyFleePoints;
  const std::int32_t index = DrawPointIndex(points.size());
  // If the drawn point's object is gone, targetPosition keeps its former value and the soldier
  // heads there, though the index is still remembered as the last one drawn.
  if (engine::SceneObject* point = points[static_cast<std::size_t>(index)].Get()) {
    targetPosition = point->GetTransform().Position();
  }
  previousPosId = index;
  RequestPair(0);
  movePosition = targetPosition;
}

void EnemyAdvanced::EngageBranch() {
  const engine::GameInstant now = GetWorld().GetTime().GameNow();
  // The timer restarts from the frame that fires, not from the moment the shot fell due: with
  // ShootRate 1 and frames of 0.3 s, shots come 1.2 s apart. It also restarts when FireAtTarget
  // returns without a shot.
  if (now - shootStartTime > ShootRate) {
    FireAtTarget(/*engagedRule=*/true);
    shootStartTime = now;
  }
}

void EnemyAdvanced::PatrolBranch() {
  engine::World& world = GetWorld();
  const engine::Vec3 here = GetTransform().Position();
  if (engine::NavAgent* agent = NavAgent.Get()) {
    if (timethink <= 0) {
      agent->ResetPath();
      const auto* walk = enemySpawner ? &enemySpawner->enemyWalkPoints : nullptr;
      if (walk == nullptr || walk->empty()) {
        engine::Random& random = world.GetRandom();
        const float x = random.Range(-PatrolDistance, PatrolDistance);
        const float z = random.Range(-PatrolDistance, PatrolDistance);
        targetPosition = here + engine::Vec3{x, 0.0f, z};
      } else {
        const std::int32_t index = DrawPointIndex(walk->size());
        if (engine::SceneObject* point = (*walk)[static_cast<std::size_t>(index)].Get()) {
          targetPosition = point->GetTransform().Position();
        }
        previousPosId = index;
      }
      // Counted from the draw, not from arrival: a point reached after 2 s leaves the soldier
      // standing there with pair 3 for the other 3 s.
      timethink = kPatrolRethink;
    } else {
      timethink -= world.GetTime().DeltaTime();
    }
    // While a path is pending no pair is requested, so the soldier keeps the animation it has. The
    // same holds for an agent that has a path still to cover but is not moving.
    if (!agent->PathPending()) {
      if (agent->RemainingDistance() <= agent->stoppingDistance) {
        movePosition = here;
        RequestPair(3);
      } else if (!agent->HasPath() || engine::SqrLength(agent->Velocity()) > 0.0f) {
        RequestPair(2);
        movePosition = targetPosition;
      }
    }
  }
  // This must follow the agent's block, since it overrides the movePosition chosen there: state 1
  // pins the soldier to where it stands, state 0 sends it to the patrol target. When frozen, the
  // value from above remains.
  if (!IsFrozen()) {
    if (state == 1) movePosition = here;
    if (state == 0) movePosition = targetPosition;
  }
  if (engine::Animator* a = animator.Get()) a->SetInteger("State", 0);
}

void EnemyAdvanced::TurnStep() {
  if (!isLook) return;
  engine::Transform& transform = GetTransform();
  // isLook stays set in this case, so the turn is tried again once lookDir holds a direction.
  if (engine::SqrLength(lookDir) == 0.0f) return;  // no heading to turn to
  const engine::Quat look = engine::Quat::LookRotation(lookDir);
  // Both ends of the turn are reduced to yaw, so the soldier stays upright even when the player
  // stands above or below it.
  const engine::Quat from = YawOf(transform.Rotation());
  const engine::Quat to = YawOf(look);
  // A 0.02 s frame allows a step of 1,000,000 degrees, far beyond the 180 a turn can need, so
  // RotateTowards ends on the target yaw. With a zero delta time nothing turns and isLook waits
  // for a later frame.
  const float step = kTurnDegreesPerSecond * GetWorld().GetTime().DeltaTime();
  const engine::Quat turned = engine::RotateTowards(from, to, step);
  transform.SetRotation(turned);
  if (YawDifference(YawDegrees(turned), YawDegrees(look)) < kLookTolerance) isLook = false;
}

void EnemyAdvanced::DestinationStep() {
  engine::NavAgent* agent = NavAgent.Get();
  // movePosition is kept while the agent is off the mesh, and the request is made again in the
  // next frame.
  if (agent == nullptr || !agent->IsOnNavMesh()) return;
  // Asking again for the destination the agent already walks to would plan
  // the same path afresh every frame.
  const bool walking = agent->HasPath() || agent->PathPending();
  if (walking && engine::Approximately(agent->Destination(), movePosition)) return;
  // An agent with neither a path nor a pending one gets here even when its destination is
  // unchanged, so a lost path is planned anew.
  agent->SetDestination(movePosition);
}

std::int32_t EnemyAdvanced::DrawPointIndex(std::size_t count) {
  engine::Random& random = GetWorld().GetRandom();
  const int n = static_cast<int>(count);
  // count must be above zero, and the upper bound is left out, so the result is a valid index.
  // With 4 points a repeat has a chance of 1 in 16 instead of 1 in 4; with one point the answer is
  // always 0. previousPosId is shared by walk and flee points and starts at 0, so the first draw
  // is also steered away from entry 0.
  int index = random.Range(0, n);
  if (index == previousPosId) index = random.Range(0, n);
  return index;
}

void EnemyAdvanced::RequestPair(std::size_t index) {
  if (index >= animString.size() || index >= animString2.size()) return;
  if (AnimationController* anim = animController.Get()) {
    anim->ChangeAnimStateStringRandom(animString[index], animString2[index]);
  }
}

bool EnemyAdvanced::IsFrozen() const {
  const AnimationController* anim = animController.Get();
  // A missing controller counts as frozen, so PatrolBranch then ignores state when it picks
  // movePosition.
  return anim == nullptr || !anim->animAll;
}

// --- The alarm and the acquire routine ------------------------------------------

void EnemyAdvanced::OnShoot() {
  // Comes before either way out, so the alarm cannot be raised twice through the list. When the
  // shot list makes this call, the removal happens in the middle of that call.
  StopListening();
  const bool fleePoints = enemySpawner && !enemySpawner->enemyFleePoints.empty();
  if (fleePoints) {
    // Only the flag is set here; the next EachFrame enters FleeBranch, which draws the point and
    // starts the run.
    onShoot = true;
    return;
  }
  if (engine::NavAgent* agent = NavAgent.Get()) agent->Stop();
  RequestPair(1);
  if (AnimationController* anim = animController.Get()) anim->animAll = nullptr;
  if (animString.size() > 1) currentAnim = animString[1];
  StartAcquire();
}

void EnemyAdvanced::StartAcquire() {
  // One acquire at a time: a soldier standing at its flee point asks every
  // frame, and each acquire does the same work once it is due.
  if (GetWorld().GetScheduler().IsRunning(acquire_)) return;
  // The handle is kept so that the next request can tell whether this acquire is still waiting.
  // Once it has finished, a new one may start.
  acquire_ = StartRoutine(SetTargetWithDelay());
}

engine::Routine EnemyAdvanced::SetTargetWithDelay() {
  // What follows runs after the wait, so the direction is taken from where player and soldier
  // stand by then, not at the moment of the alarm.
  co_await engine::WaitGameSeconds{kAcquireDelay};
  engine::SceneObject* player = GetWorld().FindWithTag("Player");
  // The result is stored even when it is null, so it also replaces a target chosen earlier by
  // FindTarget.
  Target = player;
  // Left unnormalised and with its height difference, because TurnStep uses only the yaw of this
  // direction.
  if (player != nullptr) lookDir = player->GetTransform().Position() - GetTransform().Position();
  if (Target) isLook = true;
  engine::ParticleEffect* flash = oneShotMuzzleFX.Get();
  if (Target && flash != nullptr) {
    flash->GetTransform().SetLocalScale({0.3f, 0.3f, 0.3f});
    flash->Object().SetActive(true);
    flash->Play();
  }
}

void EnemyAdvanced::FindTarget() {
  engine::TargetRegistry& registry = engine::Targets(GetWorld());
  const engine::Vec3 here = GetTransform().Position();
  for (const std::string& tag : TargetTag) {
    auto found = registry.ObjectsWithTag(tag);
    // Tags after an unknown one are not searched, but a target found under an earlier tag is kept.
    if (!found) return;
    for (engine::SceneObject* object : *found) {
      if (object == nullptr) continue;
      if (Rush || engine::Distance(object->GetTransform().Position(), here) < DetectDistance) {
        // The search goes on after a match, so order decides, not distance: with DetectDistance 30
        // and objects at 5 and then 20 units, Target ends as the one at 20.
        Target = object;
      }
    }
  }
}

void EnemyAdvanced::OnDeath() {
  if (engine::Animator* a = animator.Get()) a->SetTrigger("Dead");
}

// --- Aiming and firing -------------------------------------------------------------

engine::Vec3 EnemyAdvanced::AimPoint() {
  // One draw serves all three axes, so the scatter lies along a diagonal. For a target at (20, 2,
  // 0) and r = 4, the aim point is (24, 5, 4).
  const float r = GetWorld().GetRandom().Range(-ShootSpread, ShootSpread);
  const engine::SceneObject* target = Target.Get();
  // Both callers of FireAtTarget check Target first; without one the aim would fall around the
  // world origin.
  const engine::Vec3 at = target != nullptr ? target->GetTransform().Position() : engine::Vec3{};
  return at - engine::Vec3{0.0f, 1.0f, 0.0f} + engine::Vec3{r, r, r};
}

engine::Vec3 EnemyAdvanced::ShotOrigin() const {
  if (const engine::SceneObject* muzzle = MuzzlePoint.Get())
    return muzzle->GetTransform().Position();
  return GetTransform().Position();
}

void EnemyAdvanced::FireAtTarget(bool engagedRule) {
  engine::Vec3 aim = AimPoint();
  const engine::Vec3 origin = ShotOrigin();
  // Engaged without fleeing, a soldier with a muzzle aims 5 units off along
  // the world x axis.
  if (engagedRule && MuzzlePoint) aim = aim - engine::Vec3::Left() * 5.0f;
  const engine::Vec3 to = aim - origin;
  // An aim point exactly on the muzzle gives no direction to normalise, so this shot is dropped.
  if (engine::SqrLength(to) == 0.0f) return;
  ShootTarget(origin, engine::Normalized(to));
}

void EnemyAdvanced::ShootTarget(engine::Vec3 origin, engine::Vec3 direction) {
  engine::World& world = GetWorld();
  if (Projectile.IsSet()) {
    engine::SceneObject* shot =
        Projectile.Get()->Instantiate(world, origin, GetTransform().Rotation());
    if (shot != nullptr) {
      if (engine::SqrLength(direction) > 0.0f) {
        // The copy is created with the soldier's rotation and turned along the shot here; a zero
        // direction leaves it facing as the soldier does.
        shot->GetTransform().SetRotation(engine::Quat::LookRotation(direction));
      }
      if (auto* body = shot->GetComponent<engine::Rigidbody>()) {
        // The impulse grows with the length of direction. FireAtTarget passes a unit vector, so
        // ShootForce is the full impulse; another caller should pass one too.
        body->AddForce(direction * ShootForce, engine::ForceMode::Impulse);
      }
      world.Destroy(shot, kProjectileLifetime);
      engine::AudioSource* audio = Audio.Get();
      auto* sounds = world.GetService<engine::AudioSystem>();
      // The sound belongs to the bullet: it is reached only when a copy was created, and a name
      // without a clip stays silent.
      if (audio != nullptr && sounds != nullptr && !SoundShoot.empty()) {
        if (engine::AudioClipPtr clip = sounds->FindClip(SoundShoot)) audio->PlayOneShot(clip);
      }
    }
  }
  // Independent of the bullet, so the muzzle effect appears even when no Projectile is set.
  if (ShootFX.IsSet()) {
    engine::SceneObject* fx = ShootFX.Get()->Instantiate(world, origin, engine::Quat::Identity());
    if (fx != nullptr) {
      if (auto* effect = fx->GetComponentInChildren<engine::ParticleEffect>()) effect->Play();
      world.Destroy(fx, kShootFxLifetime);
    }
  }
}

}  // namespace Controller
