#pragma once
// BulletCameraLink: what the game adds to the bullet-time kit's camera, put
// beside the scene's ActionCamera.
//
// - While a slow motion runs the top bar's settings button is off
//   (SettingsButtonState false), and on again when it ends. The time scale
//   itself is the camera's: it eases only the time's effect factor, so a
//   slow motion that ends while a popup has paused the game (the pause
//   factor, GameManager's) leaves the game frozen until the popup closes.
// - The bullet camera has one framing, the whole screen: the crosshair (the
//   scope ring) goes when an action starts, and comes back when the action
//   ends with the player still in the scope (gun control, first-person rig
//   shown).
// - A touch-down while an action shows skips the rest of it: the camera's
//   time effect and action end at once (ActionCamera::EndTimeEffect).
// - Hit sounds: the kit's environment finds clips among the audio system's
//   clips by name, and every hit-sound source is put under the audio
//   manager's mute control.
//
// `actionCamera` and `environment` are found in the scene when not set.
// Main thread only.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
template <typename T>
class ComponentType;
class ActionCamera;
class AudioSource;
class BulletTimeEnvironment;
}  // namespace engine

namespace Behaviours {

class BulletCameraLink : public engine::Component {
 public:
  static void Describe(engine::ComponentType<BulletCameraLink>& type);

  engine::Ref<engine::ActionCamera> actionCamera;
  engine::Ref<engine::BulletTimeEnvironment> environment;

 protected:
  void OnEnabled() override;
  void OnDisabled() override;
  void EachFrame() override;

 private:
  void OnSlowMotionStarted();
  void OnActionStarted();
  void OnSlowMotionEnded();
  void OnActionEnded();
  void OnHitSoundStarted(engine::AudioSource& source);
  void SetSettingsButton(bool shown);
  void ShowCrossHair(bool shown);

  bool settingsButtonOff_ = false;  // this link turned the settings button off
};

}  // namespace Behaviours
