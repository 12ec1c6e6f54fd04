/*
 * Runs a rifle's firing cycle one small step per frame, with the animator driven by triggers along
 * the way. UpdateGun picks the step from gunState, and a step hands over by writing the next
 * state, which acts on the following update. Cartridges move from AmmoPack to Clip in
 * StepReloading, then one at a time from Clip to AmmoIn through StepReady and StepBolt.
 */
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
  // The clip starts at the stored ammunition count, not at ClipSize, and must be set before
  // ShowClip displays it.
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
  // Without an animator or while inactive the whole update stops here, so sensitivity, view angle
  // and pitch stay as they were too.
  if (a == nullptr || !Active) return;
  switch (gunState) {
    case GunState::Ready:
      StepReady(*a);
      break;
    case GunState::CoolingDown:
      StepCoolingDown();
      break;
    case GunState::Bolt:
      StepBolt();
      break;
    case GunState::ReloadWanted:
      StepReloadWanted(*a);
      break;
    case GunState::Reloading:
      StepReloading(*a);
      break;
  }

  if (FPSController* motor = FPSmotor.Get()) {
    motor->sensitivityXMult = MouseSensitive;
    motor->sensitivityYMult = MouseSensitive;
  }
  // With fovTemp 60 and a view angle of 20, successive updates give 24, then 27.6: the step
  // shrinks as the gap does.
  if (engine::Camera* camera = NormalCamera.Get())
    camera->fieldOfView += (fovTemp - camera->fieldOfView) / 10.0f;
  // Slow motion lowers the rifle's sounds, down to half their pitch.
  if (engine::AudioSource* source = audiosource.Get())
    source->pitch = std::max(GetWorld().GetTime().TimeScale(), kMinPitch);
}

// --- The cycle's states ------------------------------------------------------------

void GunMecanim::StepReady(engine::Animator& a) {
  if (engine::SceneObject* scope = scopeCam.Get()) scope->SetActive(false);
  if (AmmoIn > 0) return;
  if (Clip <= 0) {
    gunState = GunState::ReloadWanted;
    return;
  }
  // The cartridge leaves the clip now but reaches AmmoIn only in StepBolt, so in between neither
  // count includes it.
  --Clip;
  a.SetTrigger("Bolt");
  gunState = GunState::Bolt;
  if (FPSController* motor = FPSmotor.Get(); motor != nullptr && Zooming) motor->stunY = kBoltKick;
  PlayOnce(SoundBoltStart);
  ShowClip();
}

void GunMecanim::StepCoolingDown() {
  // cooldowntime is a moment and CooldownTime a duration: 12.0 and 1.5 give Ready from 13.5 on.
  if (Now() >= cooldowntime + CooldownTime) gunState = GunState::Ready;
}

void GunMecanim::StepBolt() {
  gunState = GunState::Ready;
  AmmoIn = 1;
  PlayOnce(SoundBoltEnd);
}

void GunMecanim::StepReloadWanted(engine::Animator& a) {
  if (AmmoPack <= 0 && !InfinityAmmo) {
    gunState = GunState::Ready;
    return;
  }
  a.SetTrigger("Reload");
  gunState = GunState::Reloading;
  Zooming = false;
  PlayOnce(SoundReloadStart);
}

void GunMecanim::StepReloading(engine::Animator& a) {
  a.SetTrigger("Reload");
  const engine::AnimatorStateInfo state = a.GetCurrentStateInfo(0);
  // The state's name is checked as well because the trigger may not have brought the animator into
  // the reload pose yet.
  if (state.name != ReloadPose || !(state.normalizedTime > kReloadDone)) return;
  gunState = GunState::Ready;
  if (InfinityAmmo) {
    Clip = ClipSize;
  } else {
    // A short pack gives a partial clip: with ClipSize 6, a pack of 10 leaves 6 and 4, a pack of 4
    // leaves 4 and 0.
    Clip = std::min(AmmoPack, ClipSize);
    AmmoPack = std::max(0, AmmoPack - Clip);
  }
  if (Clip >= 1) {
    a.ResetTrigger("Reload");
    PlayOnce(SoundReloadEnd);
  }
}

}  // namespace Weapons
