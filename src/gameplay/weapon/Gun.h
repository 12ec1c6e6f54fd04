#pragma once
// Gun: the player's rifle while the scope view is open: the shot (kick,
// sound, the bullet-time kit's bullet with the selected rifle's damage,
// muzzle flash), the clip and the chambered cartridge, and the firing cycle
// state. The cycle itself (cool-down, bolt, reload) is a kind's UpdateGun;
// the game's rifle is GunMecanim.
//
// Static `gun` is the current rifle (the one created last; empty once it is
// destroyed). Shots are asked for only through GunHanddle::Shoot.
//
// Each frame: the aim ray (from shotPoint along its forward axis, 2000
// units, targets only) sets shootRayControl; then UpdateGun(). On each
// interface pass while Active and not Zooming, the rig camera's view angle
// is held at sceneFieldOfView.
//
// Running out of ammunition. The rifles of the game have no spare
// cartridges (AmmoPack 0) and cycle a bolt (not SemiAuto); neither is a
// content field, so a file cannot give a rifle a reload that never comes.
// With the clip empty and nothing spare, the outcome is decided on the
// physics steps (the player calls CheckOutOfAmmunition on the current rifle
// each step, so it runs while the scope is closed too): once no bullet this
// rifle fired is flying, the bullet
// camera has finished its action and slow motion, and that has held for two
// steps (so a kill by the last bullet has run its death sequence), the
// current level is lost if enemy groups remain. A won level is the enemy
// manager's to report; the loss is reported once per GunReset.
//
// Times: timefire and cooldowntime are game time (slow motion stretches the
// fire rate and the cool-down). Sounds are clip names looked up in the
// world's audio system and played once on `audiosource`. Main thread only.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/content/TemplateRef.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Quat.h"
#include "engine/math/Vec2.h"
#include "engine/math/Vec3.h"
#include "engine/time/Instant.h"

namespace engine {
template <typename T>
class ComponentType;
class AudioSource;
class Bullet;
class Camera;
}  // namespace engine

namespace Controller {
class AnimationController;
}

namespace Weapons {

class FPSController;

// The rifle's firing cycle. The numbers are the ones the rifle's data and
// traces have always used.
enum class GunState : std::int32_t {
  Ready = 0,         // may fire if a cartridge is chambered
  CoolingDown = 1,   // after a shot, for CooldownTime game seconds
  Bolt = 2,          // the bolt was triggered; a cartridge is chambered next frame
  ReloadWanted = 3,  // the clip is empty
  Reloading = 4,     // "Reload" triggered; done when the animation passes 80 %
};

class Gun : public engine::Component {
 public:
  static void Describe(engine::ComponentType<Gun>& type);

  static inline engine::Ref<Gun> gun{};

  // The aim ray's length and its layer mask (layer 3: the targets).
  static constexpr float kAimRayLength = 2000.0f;
  static constexpr std::uint32_t kAimRayMask = 8;

  // --- Designer-set -------------------------------------------------------
  bool Active = true;                                      // may fire and cycle
  engine::TemplateRef Bullets;                             // the bullet fired
  float LifeTimeBullet = 5.0f;                             // game seconds a bullet lives
  engine::TemplateRef Shell;                               // ejected case (SemiAuto)
  engine::Ref<engine::SceneObject> ShellSpawn;             // where cases appear
  engine::Ref<engine::SceneObject> MuzzlePoint;            // where the flash appears
  engine::TemplateRef MuzzleFX;                            // the flash
  engine::Ref<engine::Camera> NormalCamera;                // the rig's camera
  float sceneFieldOfView = 60.0f;                          // view angle held while not zooming
  float FireRate = 0.2f;                                   // least game seconds between shots
  float KickPower = 10.0f;                                 // the view kick (the aim's stunY)
  std::vector<float> ZoomFOVLists;                         // not used
  std::int32_t IndexZoom = 0;                              // reset by SetActive
  engine::Vec2 Offset{};                                   // not used
  float CooldownTime = 0.8f;                               // game seconds before the bolt cycles
  float BoltTime = 0.35f;                                  // not used
  bool HideGunWhileZooming = true;                         // not used
  std::string SoundGunFire, SoundBoltEnd, SoundBoltStart;  // clip names
  std::string SoundReloadStart, SoundReloadEnd;            // clip names
  float MouseSensitive = 1.0f;                             // the aim's sensitivity multipliers
  bool InfinityAmmo = true;                                // reloads do not draw on AmmoPack
  std::int32_t BulletNum = 1;                              // bullets per shot
  std::int32_t Spread = 0;                                 // not used
  std::int32_t ClipSize = 30;                              // clip after a reload
  std::int32_t AmmoPackMax = 90;                           // not used
  float MouseSensitiveZoom = 0.5f;                         // not used
  std::string IdlePose = "Idle", ShootPose = "Shoot";      // animation state names
  std::string ReloadPose = "Reload", BoltPose = "Bolt";    // animation state names
  engine::Ref<FPSController> FPSmotor;                     // found under the root when unset
  engine::Ref<engine::SceneObject> shotPoint;              // the muzzle: bullets and aim ray
  float bulletForce = 400.0f;                              // bullet speed, units per second
  engine::Ref<engine::SceneObject> scopeCam;               // hidden whenever the rifle is ready
  engine::Ref<engine::SceneObject> gunRecoilGO;            // carries the model's GunRecoil
  engine::Ref<Controller::AnimationController> magAnim;    // the magazine's animation

  // --- State ----------------------------------------------------------------
  bool Zooming = false;
  bool SemiAuto = false;      // the shot chambers the next cartridge (no bolt)
  std::int32_t Clip = 30;     // shots left; filled from PlayerData.GunAmmo
  std::int32_t AmmoIn = 1;    // a cartridge is chambered (1) or not (0)
  std::int32_t AmmoPack = 0;  // spare cartridges for reloads
  bool boltout = false;
  engine::GameInstant timefire{-1.0e9};      // the last shot ("never")
  engine::GameInstant cooldowntime{-1.0e9};  // the cool-down's start
  GunState gunState = GunState::Ready;
  engine::Ref<engine::AudioSource> audiosource;
  float fovTemp = 60.0f;  // the rig camera's starting view angle
  engine::Quat rotationTemp{};
  engine::Vec3 positionTemp{};
  bool shootRayControl = false;  // the aim ray rests on a target this frame

  ~Gun() override = default;

  // Shows or hides the rifle; not zooming, zoom step 0, the rig camera back
  // to fovTemp.
  void SetActive(bool active);
  // Fires once when allowed (see the source): the haptic always, then the
  // clip, the fire rate, the state and the chambered cartridge decide.
  void Shoot();
  // The subscriber of the holder's ShootAction: does nothing.
  void OnShoot() {}
  // Ready with a cartridge chambered: a shot would fire now (fire rate aside).
  bool ReadyToFire() const { return gunState == GunState::Ready && AmmoIn > 0; }
  // Back to a chambered, ready rifle with a full level clip:
  // Clip := PlayerData.GunAmmo, plus 3 after a continue bought with a
  // rewarded ad (the defeat model's AdSuccess); the top bar shows it.
  void GunReset();

  // One physics step of the out-of-ammunition rule (see the header comment).
  void CheckOutOfAmmunition();
  // Whether a bullet this rifle fired is still flying.
  bool AnyBulletFlying() const;
  // The bullets this rifle fired that still exist.
  std::vector<engine::Bullet*> FiredBullets() const;
  // shootRayControl := whether the aim ray rests on a target now.
  void CastAimRay();

 protected:
  void OnCreated() override;
  void OnStarted() override;
  void EachFrame() override;
  void OnInterfacePass() override;

  // The shot's animation; a kind's own.
  virtual void ShootAnimation() {}
  // The per-frame cycle; the base rifle has none.
  virtual void UpdateGun() {}

  // Plays the named clip once on audiosource (nothing for an empty name).
  void PlayOnce(const std::string& clipName);
  // The magazine's animation state ("MagBulletStart", "MagBulletStop").
  void SetMagazine(const std::string& state);
  // The top bar's cartridge counter := Clip.
  void ShowClip() const;
  engine::GameInstant Now() const;

 private:
  void FireBullet();
  void ShowMuzzleFlash();
  void EjectShell();

  std::vector<engine::Ref<engine::Bullet>> fired_;
  int settledSteps_ = 0;
  bool outOfAmmoReported_ = false;
};

}  // namespace Weapons
