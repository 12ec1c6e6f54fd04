#pragma once
// AllAutoGunControl: the mounted-weapon selector of a level that hands the
// player a mounted weapon: the mortar, or one of three anti-tank and three
// anti-air guns, each version with its legs.
//
// GunReset hides the mortar and shows the gun stand, puts the main camera at
// the stand's viewpoint (kCameraPlace, in this object's frame), squares the
// stand, sets the first versions' places and hides every gun and leg.
// GunSelection(type, air, tank) resets and then shows the chosen weapon and
// its legs, and hands the gun control the chosen gun where the table names
// one (gunobjList: anti-air V1, V2, anti-tank V1, V2); V3 and the mortar keep
// the control's own gun. The last selector made is `autoGuncontrol`.
// SelectMountedGun is the level content that calls GunSelection at start.
// Main thread only.

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Vec3.h"

namespace engine {
template <typename T>
class ComponentType;
class ComponentRegistry;
class SceneObject;
}  // namespace engine

namespace Behaviours {

class AllAutoGunControl : public engine::Component {
 public:
  enum class GunType : std::int32_t { Default = 0, AntiTank = 1, AntiAir = 2 };
  enum class TankVersion : std::int32_t { Default = 0, V1 = 1, V2 = 2, V3 = 3 };
  enum class AirVersion : std::int32_t { Default = 0, V1 = 1, V2 = 2, V3 = 3 };

  static void Describe(engine::ComponentType<AllAutoGunControl>& type);
  static void RegisterEnums(engine::ComponentRegistry& registry);

  // Where the reset puts the main camera, in this object's frame.
  static constexpr engine::Vec3 kCameraPlace{-0.0967041f, 5.5f, -7.019289f};
  static constexpr engine::Vec3 kAntiTankV1Place{0.0f, 2.879305f, 0.0f};
  static constexpr engine::Vec3 kAntiTankV2Place{0.22f, 0.0f, 0.0f};

  static inline engine::Ref<AllAutoGunControl> autoGuncontrol{};

  GunType gunType = GunType::Default;
  TankVersion tankVersion = TankVersion::Default;
  AirVersion airVersion = AirVersion::Default;
  engine::Ref<engine::SceneObject> Mortar;
  engine::Ref<engine::SceneObject> Guns;
  std::vector<engine::Ref<engine::SceneObject>> antiTank;
  std::vector<engine::Ref<engine::SceneObject>> antiAir;
  std::vector<engine::Ref<engine::SceneObject>> antiTanklegs;
  std::vector<engine::Ref<engine::SceneObject>> antiAirlegs;

  void GunSelection(GunType type, AirVersion aVersion, TankVersion tVersion);
  void GunReset();

 protected:
  void OnCreated() override;
};

// Level content: selects the level's mounted weapon when it starts.
class SelectMountedGun : public engine::Component {
 public:
  static void Describe(engine::ComponentType<SelectMountedGun>& type);

  engine::Ref<AllAutoGunControl> selector;
  // After the selection, hand the control the version shown even where the
  // selector keeps the control's own gun (V3): the level's own choice.
  bool takeShownGun = false;
  AllAutoGunControl::GunType gunType = AllAutoGunControl::GunType::Default;
  AllAutoGunControl::AirVersion airVersion = AllAutoGunControl::AirVersion::Default;
  AllAutoGunControl::TankVersion tankVersion = AllAutoGunControl::TankVersion::Default;

 protected:
  void OnStarted() override;
};

}  // namespace Behaviours
