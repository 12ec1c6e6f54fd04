#pragma once
// EnemyAdvanced: the soldier's brain, one per soldier object, beside its
// NavAgent, Animator, AnimationController, AudioSource and DamageManager.
//
// Each frame exactly one of three branches runs, then the turn and the
// destination steps:
//   flee    alarmed (onShoot) and the spawner has flee points: run to a flee
//           point (drawn on the flight's first frame, and again only when the
//           agent has no path), and once there stop, freeze the animation
//           and fire at the target;
//   engage  a Target is set: fire every ShootRate seconds;
//   patrol  otherwise: a new patrol target every 5 s (a walk point of the
//           spawner, or a point drawn around the soldier), walk or hold
//           (`state` 1) with the walk and idle animation pairs.
// The player's first shot is the alarm (OnShoot): with flee points the
// soldier flees, without them it stops where it is and, 0.5 s later, takes
// the player as its target (SetTargetWithDelay). A soldier never goes back
// to patrol and never loses a target once set.
//
// animString/animString2 are paired animation state names, entry i of both
// being two takes of the same action: 0 running to a flee point, 1 stopping
// to fire, 2 walking on patrol, 3 standing at a patrol target. Fewer than 4
// entries is a content error (logged once; those requests play nothing).
//
// Times are game time. Static `enemy` is the soldier created last. Main
// thread only.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/content/TemplateRef.h"
#include "engine/core/Callback.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Vec3.h"
#include "engine/routines/Routine.h"
#include "engine/time/Instant.h"

namespace engine {
template <typename T>
class ComponentType;
class Animator;
class AudioSource;
class CharacterMover;
class NavAgent;
class ParticleEffect;
}  // namespace engine

namespace Controller {

class AnimationController;
class EnemySpawner;

class EnemyAdvanced : public engine::Component {
 public:
  static void Describe(engine::ComponentType<EnemyAdvanced>& type);

  static inline engine::Ref<EnemyAdvanced> enemy{};

  // --- Designer-set and found at start ------------------------------------
  engine::Ref<engine::ParticleEffect> oneShotMuzzleFX;  // flash shown when the target is taken
  engine::Ref<EnemySpawner> enemySpawner;  // the nearest enclosing spawner, found at start
  engine::Ref<engine::NavAgent> NavAgent;  // found at start
  engine::Ref<engine::Animator> animator;  // "State" (int) and "Dead" (trigger)
  float PatrolDistance = 200;              // half-width of the free patrol square
  std::vector<std::string> TargetTag{"Player"};
  bool Rush = false;          // FindTarget takes targets at any distance
  float DetectDistance = 30;  // FindTarget takes targets nearer than this
  std::vector<std::string> animString, animString2;
  engine::Ref<engine::SceneObject> MuzzlePoint;     // origin of shots (else the soldier)
  engine::TemplateRef Projectile;                   // the bullet fired
  float ShootRate = 1;                              // game seconds between shots, at least
  float ShootForce = 3000;                          // impulse of a fired bullet
  float ShootSpread = 10;                           // aim scatter, world units on each axis
  engine::TemplateRef ShootFX;                      // a muzzle effect copied at every shot
  std::int32_t state = 0;                           // 0 walks on patrol, 1 holds its ground
  std::string SoundShoot;                           // clip name played on every shot
  engine::Ref<engine::AudioSource> Audio;           // found at start
  engine::Ref<AnimationController> animController;  // found when created if not set

  // --- Run-time state ------------------------------------------------------
  engine::Vec3 movePosition{};     // the agent's destination, set at the end of every frame
  std::int32_t previousPosId = 0;  // last walk or flee point chosen
  engine::Vec3 targetPosition{};   // current patrol or flee target
  std::string currentAnim;         // the stop animation chosen at the alarm
  engine::GameInstant shootStartTime{};  // the last shot
  float timethink = 0;             // countdown to the next patrol target
  engine::Ref<engine::SceneObject> Target;  // what the soldier shoots at
  engine::Vec3 lookDir{};                   // the heading to turn to
  bool isLook = false;                      // a turn toward lookDir is pending
  bool onShoot = false;                     // alarmed, fleeing

  // The alarm: see the header comment. Reacts to one shot only.
  void OnShoot();
  // Waits 0.5 s, then takes the object tagged "Player" as Target, turns to
  // it and shows the muzzle flash.
  engine::Routine SetTargetWithDelay();
  // Fires once from `origin` along `direction`.
  void ShootTarget(engine::Vec3 origin, engine::Vec3 direction);
  // Target := the last object bearing one of TargetTag within DetectDistance
  // (any distance with Rush); stops at the first unknown tag.
  void FindTarget();
  // The "OnHit" message's receiver: nothing to do.
  void OnHit() {}
  // Sets the animator's trigger "Dead".
  void OnDeath();

  // Subscribes OnShoot to `shots`, the player's shot list, a member of
  // `owner`. The soldier leaves the list at its alarm and when destroyed
  // (while `owner` lives). At start the soldier subscribes itself to the
  // ShootAction of the weapon holder (GunHanddle) on the player's
  // first-person rig, when the player has one.
  void ListenForShots(engine::CallbackList<>& shots, engine::Component& owner);

 protected:
  void OnCreated() override;
  void OnStarted() override;
  void EachFrame() override;
  void OnDestroyed() override;

 private:
  void FleeBranch();
  // Draws a flee point (one redraw when it repeats the last) and runs to it.
  void ChooseFleePoint(engine::NavAgent* agent);
  void EngageBranch();
  void PatrolBranch();
  void TurnStep();
  void DestinationStep();

  // Draws an index into a list of `count` points, drawing once more when it
  // equals previousPosId (the second draw stands).
  std::int32_t DrawPointIndex(std::size_t count);
  // Requests animation pair `index` (either take, at random).
  void RequestPair(std::size_t index);
  bool IsFrozen() const;
  // The aim point at Target: its position, 1 lower, scattered.
  engine::Vec3 AimPoint();
  engine::Vec3 ShotOrigin() const;
  void FireAtTarget(bool engagedRule);
  void StartAcquire();
  void StopListening();

  engine::Ref<engine::CharacterMover> characterMover_;
  engine::CallbackList<>* shots_ = nullptr;    // the list OnShoot is on, while subscribed
  engine::Ref<engine::Component> shotsOwner_;  // owns *shots_: read it only while this lives
  engine::RoutineHandle acquire_{};
  bool warnedAnimNames_ = false;
  bool fleeing_ = false;  // the flight has begun: its flee point is drawn
};

}  // namespace Controller
