/*
 * Turns a request to shoot into bullets, effects and a new cycle state, and decides when an empty
 * rifle loses the level. Shoot leaves a bolt rifle in CoolingDown with nothing chambered, and a
 * derived class's UpdateGun has to bring it back to Ready. FireBullet records its bullets in
 * fired_, and CheckOutOfAmmunition waits on that list before it reports a loss. GunReset starts
 * both halves afresh.
 */
#include "gameplay/weapon/Gun.h"

#include <algorithm>

#include "audio/VibrationManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/reflect/ComponentRegistry.h"
#include "engine/content/ObjectTemplate.h"
#include "engine/core/World.h"
#include "engine/packages/bullettime/ActionCamera.h"
#include "engine/packages/bullettime/Bullet.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "gameplay/enemies/AnimationController.h"
#include "gameplay/enemies/EnemyManager.h"
#include "gameplay/links/InterfaceLinks.h"
#include "gameplay/mission/MissionRecord.h"
#include "gameplay/weapon/FPSController.h"
#include "gameplay/weapon/GunHanddle.h"
#include "persistence/PlayerData.h"

// Sections: set-up, per-frame work, the shot, running out of ammunition.

namespace Weapons {

namespace {

// Extra shots of a level replayed after a continue bought with an ad.
constexpr std::int32_t kContinueBonusShots = 3;
// Game seconds a muzzle flash and an ejected case live.
constexpr float kMuzzleFlashLife = 3.0f;
constexpr float kShellLife = 5.0f;
// Physics steps the out-of-ammunition condition must hold before it counts.
constexpr int kSettleSteps = 2;

}  // namespace

// --- Set-up --------------------------------------------------------------------

void Gun::Describe(engine::ComponentType<Gun>& type) {
  type.Field("Active", &Gun::Active);
  type.Field("Bullets", &Gun::Bullets);
  type.Field("LifeTimeBullet", &Gun::LifeTimeBullet);
  type.Field("Shell", &Gun::Shell);
  type.Field("ShellSpawn", &Gun::ShellSpawn);
  type.Field("MuzzlePoint", &Gun::MuzzlePoint);
  type.Field("MuzzleFX", &Gun::MuzzleFX);
  type.Field("NormalCamera", &Gun::NormalCamera);
  type.Field("sceneFieldOfView", &Gun::sceneFieldOfView);
  type.Field("FireRate", &Gun::FireRate);
  type.Field("KickPower", &Gun::KickPower);
  type.Field("ZoomFOVLists", &Gun::ZoomFOVLists);
  type.Field("IndexZoom", &Gun::IndexZoom);
  type.Field("Offset", &Gun::Offset);
  type.Field("CooldownTime", &Gun::CooldownTime);
  type.Field("BoltTime", &Gun::BoltTime);
  type.Field("HideGunWhileZooming", &Gun::HideGunWhileZooming);
  type.Field("SoundGunFire", &Gun::SoundGunFire);
  type.Field("SoundBoltEnd", &Gun::SoundBoltEnd);
  type.Field("SoundBoltStart", &Gun::SoundBoltStart);
  type.Field("SoundReloadStart", &Gun::SoundReloadStart);
  type.Field("SoundReloadEnd", &Gun::SoundReloadEnd);
  type.Field("MouseSensitive", &Gun::MouseSensitive);
  type.Field("InfinityAmmo", &Gun::InfinityAmmo);
  type.Field("BulletNum", &Gun::BulletNum);
  type.Field("Spread", &Gun::Spread);
  type.Field("Clip", &Gun::Clip);
  type.Field("ClipSize", &Gun::ClipSize);
  type.Field("AmmoPackMax", &Gun::AmmoPackMax);
  type.Field("MouseSensitiveZoom", &Gun::MouseSensitiveZoom);
  type.Field("IdlePose", &Gun::IdlePose);
  type.Field("ShootPose", &Gun::ShootPose);
  type.Field("ReloadPose", &Gun::ReloadPose);
  type.Field("BoltPose", &Gun::BoltPose);
  type.Field("FPSmotor", &Gun::FPSmotor);
  type.Field("shotPoint", &Gun::shotPoint);
  type.Field("bulletForce", &Gun::bulletForce);
  type.Field("scopeCam", &Gun::scopeCam);
  type.Field("gunRecoilGO", &Gun::gunRecoilGO);
  type.Field("magAnim", &Gun::magAnim);
  type.Field("audiosource", &Gun::audiosource);
  type.Operation("GunReset", &Gun::GunReset);
  type.Operation("SetActive", &Gun::SetActive);
}

void Gun::OnCreated() {
  GunHanddle* holder = Object().GetComponentInParent<GunHanddle>();
  if (holder == nullptr) {
    // A rifle that is not parented under the holder reaches it through the player's rig instead;
    // with neither, the rifle simply has no subscription.
    if (const Mission::IPlayer* player = Mission::Record::Player()) {
      if (engine::SceneObject* rig = player->Rig())
        holder = rig->GetComponentInChildren<GunHanddle>(true);
    }
  }
  if (holder != nullptr) holder->ShootAction.Add(engine::Callback<>::Bind(this, &Gun::OnShoot));
  gun = this;
  rotationTemp = GetTransform().LocalRotation();
  positionTemp = GetTransform().LocalPosition();
  // The search for the aim controller starts at the topmost parent, since the controller may sit
  // on another branch of the hierarchy than the rifle.
  engine::SceneObject* root = &Object();
  while (root->Parent() != nullptr) root = root->Parent();
  if (!audiosource) audiosource = Object().GetComponentInChildren<engine::AudioSource>(true);
  if (!FPSmotor) FPSmotor = root->GetComponentInChildren<FPSController>(true);
  Zooming = false;
  // This is the angle SetActive restores. GunHanddle::OnStarted writes fovTemp again when it hands
  // its own camera to the rifle.
  if (engine::Camera* camera = NormalCamera.Get()) fovTemp = camera->fieldOfView;
  // The chamber holds one cartridge at most, whatever value AmmoIn had before.
  if (AmmoIn > 1) AmmoIn = 1;
}

void Gun::OnStarted() {
  Clip = Managers::PlayerData::GunAmmo();
}

void Gun::SetActive(bool active) {
  Active = active;
  Object().SetActive(active);
  Zooming = false;
  IndexZoom = 0;
  // The camera can be shared by several rifles, so hiding one writes the view angle too; fovTemp
  // must hold a real camera angle before this is called.
  if (engine::Camera* camera = NormalCamera.Get()) camera->fieldOfView = fovTemp;
}

void Gun::GunReset() {
  AmmoIn = 1;
  gunState = GunState::Ready;
  Clip = Managers::PlayerData::GunAmmo();
  // With GunAmmo at 5, the clip starts at 5, or at 8 after a bought continue. The bonus is added
  // to a freshly assigned clip, so repeated resets do not pile it up.
  if (Links::Interface().ContinueBought()) {
    Clip += kContinueBonusShots;
  }
  ShowClip();
  settledSteps_ = 0;
  // Until this flag is cleared, CheckOutOfAmmunition cannot report another loss, so a replayed
  // level needs this reset.
  outOfAmmoReported_ = false;
}

// --- Per-frame work --------------------------------------------------------------

void Gun::EachFrame() {
  CastAimRay();
  UpdateGun();
}

void Gun::OnInterfacePass() {
  engine::Camera* camera = NormalCamera.Get();
  if (!Active || camera == nullptr || !camera->IsActiveAndEnabled() || Zooming) return;
  // Written on every pass, so it replaces any other angle, including the fovTemp that SetActive
  // has just put back, until Zooming is set.
  camera->fieldOfView = sceneFieldOfView;
}

void Gun::CastAimRay() {
  engine::SceneObject* muzzle = shotPoint.Get();
  if (muzzle == nullptr) {
    // Without a muzzle the flag must drop, or the input controller would go on asking for shots on
    // an old result.
    shootRayControl = false;
    return;
  }
  const engine::Transform& t = muzzle->GetTransform();
  engine::RaycastHit hit;
  shootRayControl = engine::Physics(GetWorld())
                        .Raycast(engine::Ray(t.Position(), t.Forward()), hit, kAimRayLength,
                                 engine::LayerMask{kAimRayMask});
}

engine::GameInstant Gun::Now() const {
  return GetWorld().GetTime().GameNow();
}

void Gun::PlayOnce(const std::string& clipName) {
  engine::AudioSource* source = audiosource.Get();
  if (clipName.empty() || source == nullptr) return;
  const auto* system = GetWorld().GetService<engine::AudioSystem>();
  if (system == nullptr) return;
  // A name the audio system cannot find plays nothing, just as an empty name does.
  if (engine::AudioClipPtr clip = system->FindClip(clipName)) source->PlayOneShot(clip);
}

void Gun::SetMagazine(const std::string& state) {
  if (Controller::AnimationController* magazine = magAnim.Get())
    magazine->ChangeAnimStateString(state);
}

void Gun::ShowClip() const {
  Links::Interface().SetClip(Clip);
}

// --- The shot ----------------------------------------------------------------------

void Gun::Shoot() {
  Managers::VibrationManager::Vibrate(engine::HapticKind::Success);
  if (Clip <= 0) return;
  SetMagazine("MagBulletStart");
  const engine::GameInstant now = Now();
  // The input controller asks on every frame, and this line spaces the shots. The comparison is
  // strict: with FireRate 0.2, a request exactly 0.2 game seconds after the last shot is refused.
  // The starting timefire lies far in the past, so the first shot is not held back.
  if (!Active || !(now - timefire > FireRate) || gunState != GunState::Ready || AmmoIn <= 0) return;

  // The kick is assigned rather than added, so quick shots restart it at KickPower instead of
  // building up.
  if (FPSController* motor = FPSmotor.Get()) motor->stunY = KickPower;
  PlayOnce(SoundGunFire);
  // A shot with several bullets still costs one cartridge. The bullets share the muzzle's position
  // and direction, and each brings its own flash.
  for (std::int32_t i = 0; i < BulletNum; ++i) {
    FireBullet();
    ShowMuzzleFlash();
  }
  boltout = false;
  ShootAnimation();
  timefire = now;
  cooldowntime = now;
  // A bolt rifle empties the chamber here but leaves the clip alone: Clip 5 and AmmoIn 1 become
  // Clip 5 and AmmoIn 0. The base UpdateGun does nothing, so only a derived cycle can make the
  // rifle ready again.
  if (!SemiAuto) {
    gunState = GunState::CoolingDown;
    --AmmoIn;
    return;
  }
  EjectShell();
  if (Clip <= 0) {
    gunState = GunState::ReloadWanted;
  } else {
    // The next cartridge is chambered at once, taking Clip from 5 to 4, and gunState stays Ready,
    // so only the fire rate delays the next shot.
    AmmoIn = 1;
    --Clip;
  }
}

void Gun::FireBullet() {
  engine::SceneObject* muzzle = shotPoint.Get();
  if (!Bullets.IsSet() || muzzle == nullptr) return;
  const engine::Transform& at = muzzle->GetTransform();
  engine::World& world = GetWorld();
  engine::SceneObject* copy = Bullets.Get()->Instantiate(world, at.Position(), at.Rotation());
  if (copy == nullptr) return;
  // The rigid body and the Bullet component both take their speed from bulletForce, so the two
  // agree on how fast the shot travels.
  const engine::Vec3 velocity = at.Forward() * bulletForce;
  if (auto* body = copy->GetComponent<engine::Rigidbody>()) body->SetVelocity(velocity);
  if (auto* bullet = copy->GetComponent<engine::Bullet>()) {
    // Each rifle hits with its own damage (the shop shows it), not the
    // template's.
    bullet->damage = Managers::PlayerData::GunDamage();
    bullet->speed = bulletForce;
    // Only copies with a Bullet component are tracked; others never delay the out-of-ammunition
    // decision. The list holds Refs, so a destroyed bullet reads as empty instead of leaving a
    // dangling pointer.
    fired_.emplace_back(bullet);
  }
  // The limited life also bounds the wait in CheckOutOfAmmunition, because a bullet that hits
  // nothing leaves the list once it is destroyed.
  world.Destroy(copy, LifeTimeBullet);
}

void Gun::ShowMuzzleFlash() {
  engine::SceneObject* point = MuzzlePoint.Get();
  if (!MuzzleFX.IsSet() || point == nullptr) return;
  if (engine::SceneObject* flash = MuzzleFX.Instantiate(*point))
    GetWorld().Destroy(flash, kMuzzleFlashLife);
}

void Gun::EjectShell() {
  engine::SceneObject* spawn = ShellSpawn.Get();
  if (!Shell.IsSet() || spawn == nullptr) return;
  engine::World& world = GetWorld();
  const engine::Transform& at = spawn->GetTransform();
  engine::SceneObject* shell = Shell.Get()->Instantiate(world, at.Position(), at.Rotation());
  if (shell == nullptr) return;
  if (auto* body = shell->GetComponent<engine::Rigidbody>()) {
    engine::Random& random = world.GetRandom();
    // The push follows the spawn point's right axis, while the tumble comes from a fresh random
    // orientation, so cases leave the same way but spin differently.
    const engine::Quat spin = engine::Quat::Euler(
        random.Range(0.0f, 360.0f), random.Range(0.0f, 360.0f), random.Range(0.0f, 360.0f));
    body->AddForce(at.Right() * 2.0f);
    body->AddTorque(engine::EulerAngles(spin) * 10.0f);
  }
  world.Destroy(shell, kShellLife);
}

bool Gun::AnyBulletFlying() const {
  return std::any_of(fired_.begin(), fired_.end(), [](const engine::Ref<engine::Bullet>& b) {
    const engine::Bullet* bullet = b.Get();
    // A bullet that exists but is not yet marked as fired counts as flying; otherwise the moment
    // between its creation and its launch could pass for the end of the last shot.
    return bullet != nullptr && (!bullet->IsFired() || bullet->IsFlying());
  });
}

// The returned pointers do not follow destruction, so use them at once and do not store them.
std::vector<engine::Bullet*> Gun::FiredBullets() const {
  std::vector<engine::Bullet*> out;
  for (const auto& b : fired_) {
    if (engine::Bullet* bullet = b.Get()) out.push_back(bullet);
  }
  return out;
}

// --- Running out of ammunition -------------------------------------------------------

void Gun::CheckOutOfAmmunition() {
  std::erase_if(fired_, [](const engine::Ref<engine::Bullet>& b) { return !b; });
  const bool empty = Clip <= 0 && AmmoPack <= 0;
  const engine::ActionCamera* camera = GetWorld().FindFirstObjectOfType<engine::ActionCamera>();
  const bool cameraBusy = camera != nullptr && (camera->inAction || camera->IsSlowMotion());
  // Any of these conditions sets the count back to zero, so the settled steps must be consecutive.
  if (!empty || outOfAmmoReported_ || AnyBulletFlying() || cameraBusy) {
    settledSteps_ = 0;
    return;
  }
  // The first settled step makes the count 1 and returns; the second makes it 2 and goes on.
  if (++settledSteps_ < kSettleSteps) return;
  auto* enemies = Managers::EnemyManager::FindInstance();
  // With no enemy groups left nothing is reported, and the flag stays clear, so the test is
  // repeated on later steps.
  if (enemies == nullptr || enemies->currentLevel_enemyCounter <= 0) return;
  Mission::ILevel* level = Mission::Record::Level();
  if (level == nullptr) return;
  // Set before Complete, so a call back into this method cannot report twice, and a GunReset made
  // during Complete is not undone afterwards.
  outOfAmmoReported_ = true;
  level->Complete(false);
}

}  // namespace Weapons
