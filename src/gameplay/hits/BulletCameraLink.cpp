/*
 * Ties the bullet-time camera's events to the game's interface and sound. OnEnabled finds the
 * camera and environment and subscribes the private handlers; OnDisabled takes the same handlers
 * off again. In between, the camera's callbacks drive the settings button, the crosshair and the
 * flight sound, while EachFrame only watches for a press that cuts the action short. Either object
 * may be absent, and its half of the wiring is then skipped.
 */
#include "gameplay/hits/BulletCameraLink.h"

#include "audio/AudioManager.h"
#include "engine/audio/AudioSystem.h"
#include "engine/reflect/ComponentRegistry.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/packages/bullettime/ActionCamera.h"
#include "engine/packages/bullettime/BulletTimeEnvironment.h"
#include "gameplay/hits/HitHandling.h"
#include "gameplay/mission/MissionRecord.h"
#include "gameplay/links/InterfaceLinks.h"

namespace Behaviours {

void BulletCameraLink::Describe(engine::ComponentType<BulletCameraLink>& type) {
  type.Field("actionCamera", &BulletCameraLink::actionCamera);
  type.Field("environment", &BulletCameraLink::environment);
}

void BulletCameraLink::OnEnabled() {
  engine::World& world = GetWorld();
  // A reference that is already set wins, then a camera on this same object, then the first one in
  // the world. What is found stays in the field, so OnDisabled reaches the same camera.
  if (!actionCamera) actionCamera = GetComponent<engine::ActionCamera>();
  if (!actionCamera) actionCamera = world.FindFirstObjectOfType<engine::ActionCamera>();
  if (!environment) environment = engine::BulletTimeEnvironment::Find(world);
  if (engine::ActionCamera* camera = actionCamera.Get()) {
    camera->slowMotionStarted.Add(
        engine::Callback<>::Bind(this, &BulletCameraLink::OnSlowMotionStarted));
    camera->slowMotionEnded.Add(
        engine::Callback<>::Bind(this, &BulletCameraLink::OnSlowMotionEnded));
    camera->actionStarted.Add(engine::Callback<>::Bind(this, &BulletCameraLink::OnActionStarted));
    camera->actionEnded.Add(engine::Callback<>::Bind(this, &BulletCameraLink::OnActionEnded));
  }
  if (engine::BulletTimeEnvironment* settings = environment.Get()) {
    engine::World* owner = &world;
    // The audio service is looked up on each call, not captured, so the finder works even if the
    // service appears later; without one it yields a null clip. The captured world pointer is why
    // OnDisabled must clear the finder.
    settings->SetClipFinder([owner](std::string_view name) -> engine::AudioClipPtr {
      auto* audio = owner->GetService<engine::AudioSystem>();
      return audio != nullptr ? audio->FindClip(name) : nullptr;
    });
    settings->hitSoundStarted.Add(
        engine::Callback<engine::AudioSource&>::Bind(this, &BulletCameraLink::OnHitSoundStarted));
  }
}

void BulletCameraLink::OnDisabled() {
  if (engine::ActionCamera* camera = actionCamera.Get()) {
    // Remove is given a callback bound to the same object and method as the one added. It acts on
    // the camera the field holds now, so changing actionCamera while enabled would leave handlers
    // on the old one.
    camera->slowMotionStarted.Remove(
        engine::Callback<>::Bind(this, &BulletCameraLink::OnSlowMotionStarted));
    camera->slowMotionEnded.Remove(
        engine::Callback<>::Bind(this, &BulletCameraLink::OnSlowMotionEnded));
    camera->actionStarted.Remove(
        engine::Callback<>::Bind(this, &BulletCameraLink::OnActionStarted));
    camera->actionEnded.Remove(engine::Callback<>::Bind(this, &BulletCameraLink::OnActionEnded));
  }
  if (engine::BulletTimeEnvironment* settings = environment.Get()) {
    // An empty finder drops the lambda and the world pointer it holds.
    settings->SetClipFinder({});
    settings->hitSoundStarted.Remove(
        engine::Callback<engine::AudioSource&>::Bind(this, &BulletCameraLink::OnHitSoundStarted));
  }
  // Never leave the settings button off with no one to bring it back.
  if (settingsButtonOff_ && !GetWorld().IsQuitting()) SetSettingsButton(true);
}

void BulletCameraLink::OnSlowMotionStarted() {
  SetSettingsButton(false);
}

void BulletCameraLink::OnSlowMotionEnded() {
  SetSettingsButton(true);
}

void BulletCameraLink::SetSettingsButton(bool shown) {
  // Recorded with every switch, so that OnDisabled can tell whether a slow motion was cut off
  // before its end event and the button still has to be restored.
  settingsButtonOff_ = !shown;
  Links::Interface().SetSettingsButton(shown);
}

void BulletCameraLink::EachFrame() {
  engine::ActionCamera* camera = actionCamera.Get();
  // Presses count only while an action shows; at other times this handler leaves them alone.
  if (camera == nullptr || !camera->IsShowingAction()) return;
  const auto* input = GetWorld().GetService<engine::Input>();
  if (input != nullptr && input->GetMouseButtonDown(0)) camera->EndTimeEffect();
}

void BulletCameraLink::OnActionStarted() {
  ShowCrossHair(false);
  // The bullet's flight is heard while the camera follows it.
  if (Managers::AudioManager* audio = Managers::AudioManager::Instance()) audio->BulletFlySound();
}

void BulletCameraLink::OnActionEnded() {
  // The crosshair returns only if every test passes: a player exists, has gun control, and has a
  // rig that is active in the hierarchy. Failing any of them leaves it hidden, as when the player
  // left the scope during the action.
  const Mission::IPlayer* player = Mission::Record::Player();
  if (player == nullptr || !player->GunControl()) return;
  engine::SceneObject* rig = player->Rig();
  if (rig == nullptr || !rig->ActiveInHierarchy()) return;
  ShowCrossHair(true);
}

void BulletCameraLink::ShowCrossHair(bool shown) {
  Links::Interface().SetCrossHairShown(shown);
}

void BulletCameraLink::OnHitSoundStarted(engine::AudioSource& source) {
  if (Managers::AudioManager* audio = Managers::AudioManager::FindInstance()) {
    audio->Register(&source);
  }
}

}  // namespace Behaviours
