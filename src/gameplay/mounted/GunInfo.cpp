/*
 * Fires by showing pooled objects instead of making new ones: the pools are filled once at start,
 * and a shot takes the first hidden entry of each. Nothing in the firing path hides a pooled
 * object again, so one that was shown stays out of use until other code hides it. Rockets bypass
 * the pools and are made fresh. Flashes come first, then cases, then projectiles, and a shortage
 * at one stage holds back the later ones and the turn of the gun. Both turn cycles share one
 * position, seq.
 */
#include "gameplay/mounted/GunInfo.h"

#include "engine/animation/Animator.h"
#include "engine/content/ObjectTemplate.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/physics/Rigidbody.h"
#include "engine/random/Random.h"
#include "engine/reflect/ComponentRegistry.h"
#include "gameplay/mounted/GunControl.h"

namespace Behaviours {

void GunInfo::Describe(engine::ComponentType<GunInfo>& type) {
  type.Field("bulletanim", &GunInfo::bulletanim);
  type.Field("rayDistance", &GunInfo::rayDistance);
  type.Field("layerMask", &GunInfo::layerMask);
  type.Field("CameraShake", &GunInfo::CameraShake);
  type.Field("redTargetCanvas", &GunInfo::redTargetCanvas);
  type.Field("playerG", &GunInfo::playerG);
  type.Field("RPG", &GunInfo::RPG);
  type.Field("rpglocator", &GunInfo::rpglocator);
  type.Field("name", &GunInfo::name);
  type.Field("bombPrefab", &GunInfo::bombPrefab);
  type.Field("rpgPref", &GunInfo::rpgPref);
  type.Field("muzzleflare", &GunInfo::muzzleflare);
  type.Field("min", &GunInfo::min);
  type.Field("max", &GunInfo::max);
  type.Field("rapidFire", &GunInfo::rapidFire);
  type.Field("rapidFireCooldown", &GunInfo::rapidFireCooldown);
  type.Field("size", &GunInfo::size);
  type.Field("shellPrefab", &GunInfo::shellPrefab);
  type.Field("hasShells", &GunInfo::hasShells);
  type.Field("spawnLocator", &GunInfo::spawnLocator);
  type.Field("spawnLocatorMuzzleFlare", &GunInfo::spawnLocatorMuzzleFlare);
  type.Field("shellLocator", &GunInfo::shellLocator);
  type.Field("rapidFireDelay", &GunInfo::rapidFireDelay);
  type.Field("Torque", &GunInfo::Torque);
  type.Field("Tor_min", &GunInfo::Tor_min);
  type.Field("Tor_max", &GunInfo::Tor_max);
  type.Field("MinorRotate", &GunInfo::MinorRotate);
  type.Field("MajorRotate", &GunInfo::MajorRotate);
  type.Operation("Fire", &GunInfo::Fire);
}

namespace {

// Hiding an object is all it takes to return it to its pool; there is no separate free list to
// keep. The search starts at the front each time and passes over entries whose object is gone.
engine::SceneObject* FirstHidden(const std::vector<engine::Ref<engine::SceneObject>>& pool) {
  for (const auto& ref : pool) {
    engine::SceneObject* object = ref.Get();
    if (object != nullptr && !object->ActiveSelf()) return object;
  }
  return nullptr;
}

void PlaceAt(engine::SceneObject& object, const engine::SceneObject& marker) {
  const engine::Transform& at = marker.GetTransform();
  object.GetTransform().SetPositionAndRotation(at.Position(), at.Rotation());
}

// A hidden copy of `prefab` at `marker`, under `parent`.
void AddHidden(engine::World& world, const engine::TemplateRef& prefab, engine::SceneObject* parent,
               const engine::SceneObject* marker,
               std::vector<engine::Ref<engine::SceneObject>>& pool) {
  // Without a template the pool stays empty, so the first marker that asks it for an object finds
  // it dry.
  if (!prefab.IsSet()) return;
  engine::SceneObject* copy = prefab.Instantiate(world, parent);
  if (copy == nullptr) return;
  if (marker != nullptr) PlaceAt(*copy, *marker);
  copy->SetActive(false);
  pool.emplace_back(copy);
}

engine::SceneObject* First(const std::vector<engine::Ref<engine::SceneObject>>& markers) {
  return markers.empty() ? nullptr : markers.front().Get();
}

}  // namespace

void GunInfo::OnStarted() {
  FillPools();
}

void GunInfo::FillPools() {
  bulletlist.clear();
  muzzlelist.clear();
  shellList.clear();
  if (RPG) return;
  engine::World& world = GetWorld();
  engine::SceneObject* flashMarker = First(spawnLocatorMuzzleFlare);
  for (std::int32_t i = 0; i < size; ++i) {
    AddHidden(world, bombPrefab, playerG.Get(), First(spawnLocator), bulletlist);
    AddHidden(world, muzzleflare, flashMarker, flashMarker, muzzlelist);
    AddHidden(world, shellPrefab, nullptr, First(shellLocator), shellList);
  }
}

engine::SceneObject* GunInfo::PoolBullet() const {
  return FirstHidden(bulletlist);
}
engine::SceneObject* GunInfo::PoolMuzzle() const {
  return FirstHidden(muzzlelist);
}
engine::SceneObject* GunInfo::PoolShell() const {
  return FirstHidden(shellList);
}

// The marker gives only the direction, so the projectile must already be in place. One draw serves
// all three axes of the spin: Tor_min 2 and Tor_max 4 with a draw of 3 give a torque of (3, 3, 3).
// An object without a Rigidbody is left unpushed.
void GunInfo::Launch(engine::SceneObject& projectile, engine::SceneObject& marker) {
  auto* body = projectile.GetComponent<engine::Rigidbody>();
  if (body == nullptr) return;
  engine::Random& random = GetWorld().GetRandom();
  body->AddForce(marker.GetTransform().Forward() * random.Range(min, max));
  if (Torque) {
    const float spin = random.Range(Tor_min, Tor_max);
    body->AddTorque({spin, spin, spin});
  }
}

void GunInfo::Fire() {
  engine::World& world = GetWorld();
  if (RPG) {
    engine::SceneObject* from = rpglocator.Get();
    engine::SceneObject* aim = First(spawnLocator);
    if (rpgPref.IsSet() && from != nullptr) {
      const engine::Transform& at = from->GetTransform();
      engine::SceneObject* rocket = rpgPref.Get()->Instantiate(world, at.Position(), at.Rotation());
      lastRocket_ = rocket;
      // The rocket starts at rpglocator's pose but is pushed along the first spawn marker's
      // forward axis, or along rpglocator's own when there is no such marker.
      if (rocket != nullptr) Launch(*rocket, aim != nullptr ? *aim : *from);
    }
    if (GunControl* control = GunControl::gunControl.Get()) {
      if (engine::SceneObject* ready = control->rpgbullet.Get()) ready->SetActive(false);
    }
  }
  // Set when a pool has no hidden object left. With two hidden flashes and three flash markers,
  // two flashes are shown, the third search returns null, and no case, projectile, count or turn
  // follows; the two flashes stay shown.
  bool dry = false;
  for (const auto& marker : spawnLocatorMuzzleFlare) {
    engine::SceneObject* flash = PoolMuzzle();
    if (flash == nullptr) {
      dry = true;
      break;
    }
    if (marker.Get() != nullptr) PlaceAt(*flash, *marker.Get());
    // Showing the flash also takes it from the pool; otherwise the next search would return the
    // same object.
    flash->SetActive(true);
  }
  if (!dry && hasShells) {
    for (const auto& marker : shellLocator) {
      engine::SceneObject* shell = PoolShell();
      if (shell == nullptr) {
        dry = true;
        break;
      }
      if (marker.Get() != nullptr) PlaceAt(*shell, *marker.Get());
      shell->SetActive(true);
    }
  }
  if (!dry && !RPG) {
    for (const auto& marker : spawnLocator) {
      engine::SceneObject* projectile = PoolBullet();
      if (projectile == nullptr || marker.Get() == nullptr) {
        dry = projectile == nullptr;
        break;
      }
      // PlaceAt gives the projectile the marker's rotation, so the projectile can serve as its own
      // direction in Launch.
      PlaceAt(*projectile, *marker.Get());
      projectile->SetActive(true);
      Launch(*projectile, *projectile);
    }
  }
  if (dry) return;
  ++shotsFired_;
  // With both flags set, seq moves two steps a shot: from 0, the small cycle takes entries 0, 2
  // and 4 and the large one 1, 3 and 5.
  if (MinorRotate) RandomizeRotation();
  if (MajorRotate) Major_RandomizeRotation();
}

void GunInfo::RandomizeRotation() {
  GetTransform().Rotate(kMinorSteps[seq]);
  seq = (seq + 1) % 6;
}

void GunInfo::Major_RandomizeRotation() {
  // Run alone from seq 0, three steps about y cancel out (25 - 50 + 25) and then three about x, so
  // six shots bring the gun back to where it started.
  GetTransform().Rotate(kMajorSteps[seq]);
  seq = (seq + 1) % 6;
}

}  // namespace Behaviours
