/*
 * Switches a level between its mortar and its versioned anti-tank and anti-air guns by turning
 * scene objects on and off. A selection starts from a full reset, so it needs no knowledge of what
 * was shown before, and then turns on one version's gun and legs from two parallel lists. The
 * active gun control, reached through its static handle, is told which gun to work and where the
 * camera goes. SelectMountedGun drives this once at start and may then replace the gun handed
 * over.
 */
#include "gameplay/mounted/AllAutoGunControl.h"

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/math/Quat.h"
#include "engine/reflect/ComponentRegistry.h"
#include "engine/render/Camera.h"
#include "gameplay/mounted/GunControl.h"

namespace Behaviours {

namespace {

// Turns an index past the end into null, the same answer as an empty reference, so callers test
// for one thing. With two entries, index 2 gives null.
engine::SceneObject* At(const std::vector<engine::Ref<engine::SceneObject>>& list, std::size_t i) {
  return i < list.size() ? list[i].Get() : nullptr;
}

void Show(engine::SceneObject* object, bool shown) {
  if (object != nullptr) object->SetActive(shown);
}

void PlaceLocal(engine::SceneObject* object, engine::Vec3 at) {
  if (object != nullptr) object->GetTransform().SetLocalPosition(at);
}

void Square(engine::SceneObject* object) {
  if (object != nullptr) object->GetTransform().SetLocalRotation(engine::Quat::Identity());
}

// Shows entry `version` - 1 of both lists and, where `gunIndex` names one,
// hands the gun control that gun.
void ShowVersion(const std::vector<engine::Ref<engine::SceneObject>>& guns,
                 const std::vector<engine::Ref<engine::SceneObject>>& legs, std::int32_t version,
                 int gunIndex) {
  // Version 0 is Default and has no list entry. Leaving here also keeps a negative number out of
  // the unsigned cast below, where it would wrap to a huge index.
  if (version <= 0) return;
  const auto entry = static_cast<std::size_t>(version - 1);
  Show(At(guns, entry), true);
  Show(At(legs, entry), true);
  GunControl* control = GunControl::gunControl.Get();
  if (control == nullptr || gunIndex < 0) return;
  if (engine::SceneObject* gun = At(control->gunobjList, static_cast<std::size_t>(gunIndex))) {
    control->SelectGun(gun);
  }
}

}  // namespace

void AllAutoGunControl::Describe(engine::ComponentType<AllAutoGunControl>& type) {
  type.Field("gunType", &AllAutoGunControl::gunType);
  type.Field("tankVersion", &AllAutoGunControl::tankVersion);
  type.Field("airVersion", &AllAutoGunControl::airVersion);
  type.Field("Mortar", &AllAutoGunControl::Mortar);
  type.Field("Guns", &AllAutoGunControl::Guns);
  type.Field("antiTank", &AllAutoGunControl::antiTank);
  type.Field("antiAir", &AllAutoGunControl::antiAir);
  type.Field("antiTanklegs", &AllAutoGunControl::antiTanklegs);
  type.Field("antiAirlegs", &AllAutoGunControl::antiAirlegs);
  type.Operation("GunReset", &AllAutoGunControl::GunReset);
}

void AllAutoGunControl::RegisterEnums(engine::ComponentRegistry& registry) {
  registry.RegisterEnum<GunType>("GunType", {{"Default", GunType::Default},
                                             {"AntiTank", GunType::AntiTank},
                                             {"AntiAir", GunType::AntiAir}});
  registry.RegisterEnum<TankVersion>("TankVersion", {{"Default", TankVersion::Default},
                                                     {"V1", TankVersion::V1},
                                                     {"V2", TankVersion::V2},
                                                     {"V3", TankVersion::V3}});
  registry.RegisterEnum<AirVersion>("AirVersion", {{"Default", AirVersion::Default},
                                                   {"V1", AirVersion::V1},
                                                   {"V2", AirVersion::V2},
                                                   {"V3", AirVersion::V3}});
}

void AllAutoGunControl::OnCreated() {
  autoGuncontrol = this;
}

// Leaves the stand shown but empty, a state GunSelection builds on; called alone, it leaves no
// weapon visible.
void AllAutoGunControl::GunReset() {
  Show(Mortar.Get(), false);
  Show(Guns.Get(), true);
  const engine::Transform& frame = GetTransform();
  const engine::Vec3 viewpoint = frame.TransformPoint(kCameraPlace);
  // The control keeps its own camera pose and writes it again after each frame, so the view has to
  // go through it. Moving the camera directly is for a level without a control.
  if (GunControl* control = GunControl::gunControl.Get()) {
    control->PlaceCamera(viewpoint, frame.Rotation());
  } else if (engine::Camera* main = engine::Camera::Main(GetWorld())) {
    main->GetTransform().SetPositionAndRotation(viewpoint, frame.Rotation());
  }
  Square(Guns.Get());
  // Entries 0 and 1 are V1 and V2. A third entry keeps the place it has in the level.
  PlaceLocal(At(antiTank, 0), kAntiTankV1Place);
  PlaceLocal(At(antiTank, 1), kAntiTankV2Place);
  PlaceLocal(At(antiAir, 0), {});
  PlaceLocal(At(antiAir, 1), {});
  for (const auto* list : {&antiAirlegs, &antiTanklegs, &antiAir, &antiTank}) {
    for (const auto& object : *list) Show(object.Get(), false);
  }
}

void AllAutoGunControl::GunSelection(GunType type, AirVersion aVersion, TankVersion tVersion) {
  GunReset();
  switch (type) {
    case GunType::Default:
      Show(Mortar.Get(), true);
      Show(Guns.Get(), false);
      break;
    case GunType::AntiTank: {
      // Indexed by version, giving a place in the control's gunobjList, or -1 to keep its present
      // gun. AntiTank V2 shows antiTank[1] with antiTanklegs[1] and hands over gunobjList[3].
      constexpr int kTankGuns[] = {-1, 2, 3, -1};
      const auto version = static_cast<std::int32_t>(tVersion);
      // The range test guards the table read: a version of 7 gets -1, and ShowVersion then finds
      // no entry 6 in a list of three guns.
      ShowVersion(antiTank, antiTanklegs, version,
                  version >= 0 && version < 4 ? kTankGuns[version] : -1);
      break;
    }
    case GunType::AntiAir: {
      Square(Guns.Get());
      constexpr int kAirGuns[] = {-1, 0, 1, -1};
      const auto version = static_cast<std::int32_t>(aVersion);
      ShowVersion(antiAir, antiAirlegs, version,
                  version >= 0 && version < 4 ? kAirGuns[version] : -1);
      break;
    }
  }
}

void SelectMountedGun::Describe(engine::ComponentType<SelectMountedGun>& type) {
  type.Field("selector", &SelectMountedGun::selector);
  type.Field("takeShownGun", &SelectMountedGun::takeShownGun);
  type.Field("gunType", &SelectMountedGun::gunType);
  type.Field("airVersion", &SelectMountedGun::airVersion);
  type.Field("tankVersion", &SelectMountedGun::tankVersion);
}

void SelectMountedGun::OnStarted() {
  AllAutoGunControl* chosen = selector.Get();
  if (chosen == nullptr) return;
  chosen->GunSelection(gunType, airVersion, tankVersion);
  GunControl* control = GunControl::gunControl.Get();
  if (!takeShownGun || control == nullptr) return;
  using GunType = AllAutoGunControl::GunType;
  const bool tank = gunType == GunType::AntiTank;
  if (!tank && gunType != GunType::AntiAir) return;
  const std::int32_t version =
      tank ? static_cast<std::int32_t>(tankVersion) : static_cast<std::int32_t>(airVersion);
  if (version <= 0) return;
  // This comes after GunSelection, so the gun handed over here has the last word. Anti-tank V3
  // gets -1 from the table, and then antiTank[2] is handed over.
  if (engine::SceneObject* shown =
          At(tank ? chosen->antiTank : chosen->antiAir, static_cast<std::size_t>(version - 1))) {
    control->SelectGun(shown);
  }
}

}  // namespace Behaviours
