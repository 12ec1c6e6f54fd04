#pragma once
// GunInfo: the firing record of a mounted automatic gun (the mortar, the
// anti-tank and anti-air guns).
//
// When it starts it fills three pools (unless it fires rockets, `RPG`):
// `size` projectiles under `playerG`, `size` muzzle flashes under the first
// flash marker and `size` cases, each placed at the first marker of its kind
// and hidden. Fire() shows a flash at every flash marker, a case at every
// case marker (with hasShells) and, unless `RPG`, launches a projectile from
// every spawn marker along the marker's forward axis with a force drawn from
// [min, max] (spun with Torque); with `RPG` it launches one copy of rpgPref
// from rpglocator instead. A pool that runs dry ends that shot. After the
// shot the gun turns one step of the small cycle (MinorRotate) or the large
// one (MajorRotate).
//
// When and how often it fires is the weapon control's (GunControl), which
// reads and writes `firing`, `firingTimer` and `rapidFireDelay`. Main thread
// only.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/content/TemplateRef.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Layers.h"
#include "engine/math/Vec3.h"

namespace engine {
template <typename T>
class ComponentType;
class Animator;
class SceneObject;
}  // namespace engine

namespace Behaviours {

class GunInfo : public engine::Component {
 public:
  static void Describe(engine::ComponentType<GunInfo>& type);

  // The small turn cycle's steps, degrees.
  static constexpr engine::Vec3 kMinorSteps[6] = {{0, 0.5f, 0},       {0.5f, 0.5f, 0},
                                                  {0.5f, -0.7f, 0},   {-0.6f, 0.5f, 0},
                                                  {0.5f, 0.5f, 0.5f}, {-0.5f, -0.5f, -0.5f}};
  // The large turn cycle's steps, degrees.
  static constexpr engine::Vec3 kMajorSteps[6] = {{0, 25, 0}, {0, -50, 0}, {0, 25, 0},
                                                  {25, 0, 0}, {-50, 0, 0}, {25, 0, 0}};

  engine::Ref<engine::Animator> bulletanim;  // "FireBullet" true while firing
  std::int32_t rayDistance = 0;
  engine::LayerMask layerMask{};
  bool CameraShake = true;
  engine::Ref<engine::SceneObject> redTargetCanvas;  // shown while firing rapidly
  engine::Ref<engine::SceneObject> playerG;          // parent of the pooled projectiles
  bool RPG = false;                                  // one rocket instead of the pools
  engine::Ref<engine::SceneObject> rpglocator;
  std::string name;
  engine::TemplateRef bombPrefab;   // pooled projectile
  engine::TemplateRef rpgPref;      // the rocket (a rigid body)
  engine::TemplateRef muzzleflare;  // pooled flash
  float min = 0;
  float max = 0;
  bool rapidFire = false;
  float rapidFireCooldown = 0;
  std::int32_t size = 0;
  engine::TemplateRef shellPrefab;  // pooled case
  bool hasShells = false;
  std::vector<engine::Ref<engine::SceneObject>> spawnLocator;
  std::vector<engine::Ref<engine::SceneObject>> spawnLocatorMuzzleFlare;
  std::vector<engine::Ref<engine::SceneObject>> shellLocator;
  std::vector<engine::Ref<engine::SceneObject>> bulletlist;
  std::vector<engine::Ref<engine::SceneObject>> muzzlelist;
  std::vector<engine::Ref<engine::SceneObject>> shellList;
  engine::Vec3 origin{};
  engine::Vec3 direction{};
  float rapidFireDelay = 0;
  float firingTimer = 0;
  bool firing = false;
  bool Torque = false;
  float Tor_min = 0;
  float Tor_max = 0;
  bool MinorRotate = false;
  bool MajorRotate = false;
  std::int32_t seq = 0;

  void Fire();
  // The first hidden object of each pool, or null.
  engine::SceneObject* PoolBullet() const;
  engine::SceneObject* PoolMuzzle() const;
  engine::SceneObject* PoolShell() const;
  void RandomizeRotation();
  void Major_RandomizeRotation();

  // Shots fired since the gun was made (each Fire that was not cut short).
  std::int32_t ShotsFired() const { return shotsFired_; }

  // The rocket made by the last rocket shot, or null.
  engine::SceneObject* LastRocket() const { return lastRocket_.Get(); }

 protected:
  void OnStarted() override;

 private:
  void FillPools();
  void Launch(engine::SceneObject& projectile, engine::SceneObject& marker);
  engine::Ref<engine::SceneObject> lastRocket_;
  std::int32_t shotsFired_ = 0;
};

}  // namespace Behaviours
