#include "gameplay/weapon/GunMecanim.h"

#include <algorithm>

#include "audio/AudioManager.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/reflect/ComponentRegistry.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "gameplay/weapon/FPSController.h"
#include "persistence/PlayerData.h"

namespace Weapons {

namespace {

// The kick of a bolt cycled while zoomed.
constexpr float kBoltKick = 0.2f;
// The reload state's played fraction at which the clip is refilled.
constexpr float kReloadDone = 0.8f;

}  // namespace

void GunMecanim::Describe(engine::ComponentType<GunMecanim>& type) {
  type.Inherit<Gun>();
  type.Field("animator", &GunMecanim::animator);
  type.Field("bulletRot", &GunMecanim::bulletRot);
}

void GunMecanim::OnStarted() {
  if (!animator) animator = Object().GetComponentInChildren<engine::Animator>(true);
  if (engine::SceneObject* muzzle = shotPoint.Get())
    muzzle->GetTransform().SetLocalRotation(engine::Quat::Euler(bulletRot));
  Clip = Managers::PlayerData::GunAmmo();
  ShowClip();
  if (engine::AudioSource* source = audiosource.Get())
    Managers::AudioManager::Instance()->Register(source);
}

void GunMecanim::ShootAnimation() {
  if (engine::Animator* a = animator.Get()) a->SetTrigger("Shoot");
}

void GunMecanim::UpdateGun() {
  engine::Animator* a = animator.Get();
  if (a == nullptr || !Active) return;
  const engine::AnimatorStateInfo state = a->GetCurrentStateInfo(0);
  FPSController* motor = FPSmotor.Get();
  switch (gunState) {
    case 0:
      if (engine::SceneObject* scope = scopeCam.Get()) scope->SetActive(false);
      if (AmmoIn > 0) break;
      if (Clip <= 0) {
        gunState = 3;
        break;
      }
      --Clip;
      a->SetTrigger("Bolt");
      gunState = 2;
      if (motor != nullptr && Zooming) motor->stunY = kBoltKick;
      PlayOnce(SoundBoltStart);
      ShowClip();
      break;
    case 1:
      if (Now() >= cooldowntime + CooldownTime) gunState = 0;
      break;
    case 2:
      gunState = 0;
      AmmoIn = 1;
      PlayOnce(SoundBoltEnd);
      break;
    case 3:
      if (AmmoPack > 0 || InfinityAmmo) {
        a->SetTrigger("Reload");
        gunState = 4;
        Zooming = false;
        PlayOnce(SoundReloadStart);
      } else {
        gunState = 0;
      }
      break;
    case 4:
      a->SetTrigger("Reload");
      if (state.name == ReloadPose && state.normalizedTime > kReloadDone) {
        gunState = 0;
        if (InfinityAmmo) {
          Clip = ClipSize;
        } else {
          Clip = std::min(AmmoPack, ClipSize);
          AmmoPack = std::max(0, AmmoPack - Clip);
        }
        if (Clip >= 1) {
          a->ResetTrigger("Reload");
          PlayOnce(SoundReloadEnd);
        }
      }
      break;
    default:
      break;
  }

  if (motor != nullptr) {
    motor->sensitivityXMult = MouseSensitive;
    motor->sensitivityYMult = MouseSensitive;
  }
  if (engine::Camera* camera = NormalCamera.Get())
    camera->fieldOfView += (fovTemp - camera->fieldOfView) / 10.0f;
  // Slow motion lowers the rifle's sounds, down to half their pitch.
  if (engine::AudioSource* source = audiosource.Get())
    source->pitch = std::max(GetWorld().GetTime().TimeScale(), kMinPitch);
}

}  // namespace Weapons
