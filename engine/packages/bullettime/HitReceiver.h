#pragma once
// HitReceiver: the base of everything a kit bullet can hit. Put one on the
// object of a collider; a Bullet that strikes that collider stops there and
// calls OnHit on every enabled receiver of the object, in component order.
// A receiver on a collider of layer kTargetLayer (3) is also a target: the
// bullet's probes look for those, and its camera events name them.
//
// The base's own hit handling (HitReceiver::OnHit) shows the impact effects
// at the hit point, turned to face out of the surface: each of `effects`,
// and from the second hit on this receiver `doubleHitEffect` too. Kinds
// (the game's hit zones) override OnHit, do their own work (damage, sounds,
// scores) and end with the base's.
//
// Hit sounds are clip names; PlayHitSound finds the clip through the scene's
// BulletTimeEnvironment and plays it once from a short-lived sound object at
// the point (see BulletTimeEnvironment.h).
//
// Effects go to the scene root, not under the receiver, so they outlive a
// receiver destroyed by its own hit. Main thread only.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Vec3.h"
#include "engine/packages/bullettime/ImpactEffect.h"

namespace engine {

template <typename T>
class ComponentType;
class Bullet;
struct RaycastHit;

class HitReceiver : public Component {
 public:
  static void Describe(ComponentType<HitReceiver>& type);

  // --- Designer-set -------------------------------------------------------
  // Shown at every hit.
  std::vector<ImpactEffect> effects;
  // Shown as well from the receiver's second hit on (unset: none).
  ImpactEffect doubleHitEffect;
  // Clip names, chosen by index (PlayHitSound).
  std::vector<std::string> hitSounds;
  // A number the game gives the receiver's part (1 marks a head); carried
  // for the game, unused by the kit.
  std::int32_t suffix = 0;

  // Called by the bullet that struck this receiver's collider: `hit` is the
  // ray-cast hit (point, normal, collider), `bullet` has stopped at the
  // point. The base shows the impact effects.
  virtual void OnHit(const RaycastHit& hit, Bullet& bullet);

  // Plays hitSounds[index] once at `point`. An index outside a non-empty
  // list is a warning; a receiver without sounds plays nothing.
  void PlayHitSound(int index, Vec3 point);

  // How many bullets have struck this receiver, this one included while
  // OnHit runs.
  int HitCount() const { return hitCount_; }

 protected:
  // Copies `effect` at the hit point facing along the normal.
  void ShowEffect(const ImpactEffect& effect, const RaycastHit& hit);

 private:
  friend class Bullet;  // counts the hits
  int hitCount_ = 0;
};

}  // namespace engine
