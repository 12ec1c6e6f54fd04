#pragma once
// GunControl: the touch control of a mounted gun (the mortar or one of the
// anti-tank and anti-air guns), one a level at most (static gunControl).
//
// Each physics step: a drag turns the gun (`guns`) by the drag's axes times
// rotationSpeed (applied twice, as tuned), its local angles clamped to
// clampX (pitch) and clampY (turn), and draws the main camera, attached to
// `car`, toward camTargetMortar, looking at camLookTarget. While
// gunFireControl is set and the screen is touched the gun fires: with
// rapidFire every rapidFireCooldown seconds, else every rapidFireCooldown +
// rapidFireDelay seconds (the delay becomes 5 after a shot; a shell that
// explodes on its timer clears it).
//
// While the level hands the player this gun, gunFireControl follows the
// player's gun control (a cover reached, the mission not over), the player's
// rifle is put away and its scope camera off, so a touch works the gun and
// nothing else; the top bar names the gun in place of the clip and the
// scope's crosshair stays off. When the control goes the main camera returns to where it
// was taken from: it rides with `car` (kept in the car's frame) without
// leaving its place among the player's objects. gunInfo follows the selector's current weapon
// (AllAutoGunControl::GunSelection sets `guns`). Main thread only.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Quat.h"
#include "engine/math/Vec2.h"
#include "engine/math/Vec3.h"

namespace engine {
template <typename T>
class ComponentType;
class SceneObject;
}  // namespace engine

namespace Behaviours {

class GunInfo;

class GunControl : public engine::Component {
 public:
  static void Describe(engine::ComponentType<GunControl>& type);

  static inline engine::Ref<GunControl> gunControl{};

  // Maps an angle to (-180, 180].
  static float ConvertToAngle180(float angle);

  engine::Ref<engine::SceneObject> car;  // what the camera is attached to
  float dampingOnFire = 0;
  float dampingNormal = 0;
  engine::Ref<engine::SceneObject> camTargetMortar;
  engine::Ref<engine::SceneObject> camLookTarget;
  engine::Ref<engine::SceneObject> rpgbullet;  // shown while a rocket is ready
  float gcy = 0;
  std::vector<float> clampX{-180.0f, 180.0f};
  std::vector<float> clampY{-180.0f, 180.0f};
  std::vector<engine::Ref<engine::SceneObject>> camtargetList;
  std::vector<engine::Ref<engine::SceneObject>> looktargetList;
  std::vector<engine::Ref<engine::SceneObject>> gunobjList;
  float vertical = 0;
  float Horizontal = 0;
  float rotationSpeed = 1;
  bool gunFireControl = false;
  engine::Ref<engine::SceneObject> guns;  // carries the gun's GunInfo
  engine::Ref<GunInfo> gunInfo;

  // The level hands the player this gun (there is a player).
  bool HandedOver() const { return handedOver_; }

  // `guns` := `gun`, and gunInfo := its GunInfo.
  void SelectGun(engine::SceneObject* gun);

 protected:
  void OnCreated() override;
  void OnStarted() override;
  void EachPhysicsStep() override;
  void AfterFrame() override;
  void OnDisabled() override;

 private:
  void HandOver();
  void ShowWeapon();  // the top bar names the gun in hand
  void Turn(float deltaTime);
  void WorkTrigger(bool touched, float deltaTime);
  void TakeCamera();
  void ReturnCamera();

 public:
  // Puts the main camera at a world pose, held there in the car's frame
  // (the selector's reset places it so).
  void PlaceCamera(engine::Vec3 position, engine::Quat rotation);

 private:
  engine::Vec2 touchStart_{};
  bool handedOver_ = false;
  engine::Ref<engine::SceneObject> camera_;
  engine::Vec3 inCarPosition_{};
  engine::Quat inCarRotation_{};
  engine::Vec3 cameraLocalPosition_{};
  engine::Quat cameraLocalRotation_{};
};

}  // namespace Behaviours
