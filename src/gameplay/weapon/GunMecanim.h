#pragma once
// GunMecanim: the game's rifle, a Gun whose firing cycle runs on a state
// machine animator (states "Idle", "Shoot", "Reload", "Bolt"; triggers
// "Shoot", "Bolt", "Reload"). Each frame, with an animator and while
// Active, gunState steps (one function a state):
//   Ready         no cartridge chambered: from the clip through the bolt
//                 (to Bolt; the top bar shows the clip), or, with the clip
//                 empty, to ReloadWanted
//   CoolingDown   CooldownTime game seconds after the shot, to Ready
//   Bolt          to Ready with a cartridge chambered
//   ReloadWanted  to Reloading when spare cartridges exist or ammunition is
//                 infinite, else to Ready
//   Reloading     when the animator's ReloadPose state passes 80 %: the clip
//                 refilled, to Ready
// and then the aim's sensitivity follows MouseSensitive, the rig camera's
// view angle moves a tenth of the way back to fovTemp, and the rifle's
// sound pitch follows the time scale (at least 0.5).
//
// Running out of ammunition is the base's rule (Gun.h), not the bolt's.
// Main thread only.

#include "engine/core/Handle.h"
#include "engine/math/Vec3.h"
#include "gameplay/weapon/Gun.h"

namespace engine {
class Animator;
}

namespace Weapons {

class GunMecanim : public Gun {
 public:
  static void Describe(engine::ComponentType<GunMecanim>& type);

  // The least pitch of the rifle's sounds, however slow the time runs.
  static constexpr float kMinPitch = 0.5f;

  engine::Ref<engine::Animator> animator;  // found among the children when unset
  engine::Vec3 bulletRot{};                // shotPoint's local Euler angles

 protected:
  void OnStarted() override;
  void ShootAnimation() override;
  void UpdateGun() override;

 private:
  void StepReady(engine::Animator& a);
  void StepCoolingDown();
  void StepBolt();
  void StepReloadWanted(engine::Animator& a);
  void StepReloading(engine::Animator& a);
};

}  // namespace Weapons
