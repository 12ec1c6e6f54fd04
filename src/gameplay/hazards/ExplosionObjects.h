#pragma once
// ExplosionObjects: an explosive object (a fuel barrel, a fuel truck, a
// jeep), a hit receiver of the bullet-time kit.
//
// A hit takes the bullet's damage off `health`. On its own the object
// explodes once its health is gone; as a member of the level's
// multi-explosion group (explosionMulti, found at start: the group that lists
// it) it plays hit sound 0, leaves the group, shows the kit's impact effects,
// explodes when its hit emptied the group, and sets the bullet camera's
// preset for the next shot. Either way the outlines below it go off.
//
// Explode, the blast: from explosionPos (zero: the object's position) it
// shows explosionEffects[0] (removed 5 s later) and removes the object 2 s
// later; every collider within `radius` is made solid; every rigid body among
// them (not tagged "Player") is thrown by the physics engine's explosion
// force (explosionPower, reach radiusexp, upward modifier 100) and removed
// 5 s later, and a body that is itself an explosive object explodes by chain
// (ExplodeSelfOnly) first; every character among them takes 2 × explosionPower
// (truncated first) once, whichever of its colliders lie in the radius, on the
// DamageManager of the collider's object or its nearest ancestor. Damage is
// flat inside the radius.
//
// ExplodeSelfOnly, the chain: the effect at the object, 200 coins of
// explosion money, the group's sound stopped, a medium haptic pulse,
// explosion sound 0, and the object removed at once; it reaches nothing
// around it, so a chain is one level deep. An explosive carries a rigid body,
// so its own blast sets off its own chain: that is how a shot barrel pays.
//
// An object explodes once: a later hit gets only the kit's impact effects,
// and a later Explode or chain does nothing. With `--dev` the key M sets off
// every explosive object. Main thread only.

#include <cstdint>
#include <vector>

#include "engine/content/TemplateRef.h"
#include "engine/core/Handle.h"
#include "engine/math/Vec3.h"
#include "engine/packages/bullettime/HitReceiver.h"

namespace engine {
template <typename T>
class ComponentType;
class Collider;
}  // namespace engine

namespace Controller {
class DamageManager;
}  // namespace Controller

namespace Behaviours {

class ExplosionMulti;

class ExplosionObjects : public engine::HitReceiver {
 public:
  static void Describe(engine::ComponentType<ExplosionObjects>& type);

  // Explosion money paid by each exploded object.
  static constexpr std::int32_t kExplosionMoney = 200;
  // Game seconds the object stays after its blast.
  static constexpr float kRemoveAfterBlast = 2.0f;

  enum class Stage {
    Intact,    // not yet exploded (it may have been hit)
    Exploded,  // its own blast ran; it goes 2 s later
    Chained,   // set off by a blast (its own or another's); gone at once
  };

  engine::Ref<ExplosionMulti> explosionMulti;            // found at start
  std::vector<engine::Ref<engine::Collider>> Colliders;  // the last blast's query
  std::vector<engine::TemplateRef> explosionEffects;     // entry 0 is shown
  engine::Vec3 explosionPos{};  // the blast's centre; zero: the object's position
  float radius = 0;             // what the blast reaches
  float radiusexp = 0;          // how far its push reaches
  float explosionPower = 0;     // the push's strength; also sets the damage
  std::vector<engine::Ref<Controller::DamageManager>> humanObjList;
  float health = 0;
  bool ismovingObj = false;

  void OnHit(const engine::RaycastHit& hit, engine::Bullet& bullet) override;
  void Explode();
  void ExplodeSelfOnly();
  // Removes each of `bodies` 5 game seconds from now.
  void DestroyExploded(const std::vector<engine::SceneObject*>& bodies);

  Stage CurrentStage() const { return stage_; }
  // The damage a blast deals to each character in its radius.
  std::int32_t BlastDamage() const;

 protected:
  void OnStarted() override;
  void EachFrame() override;

 private:
  void SwitchOffOutlines();
  Stage stage_ = Stage::Intact;
};

}  // namespace Behaviours
