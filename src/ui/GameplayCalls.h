#pragma once
// What the screens ask of gameplay, in one place: the game's pause, the ad
// requests that go through the game manager, the replay after a defeat, the
// current level's vision mode and its lighting, the player's gun control and
// the shot-distance display.
//
// Each call goes to the game manager, the level manager or the player when
// the scene has them (it never creates them); a scene without them (screen
// tests, tools) gets the least behaviour the screens need:
// - SetPaused sets GameManager::Paused, whose handler mutes the audio and
//   moves the time scale's pause factor a frame later; without a game
//   manager the audio is muted (the player's own setting comes back on
//   resume) and the pause factor set at once. The effect factor (slow
//   motion) is never touched.
// - ShowRewardedVideo / ShowInterstitial: the game manager's ad hooks, or the
//   same rules over AdControls: one rewarded request at a time (a second one
//   fails at once), and interstitials only when more than
//   AdControls::InterstitialAfterRewardedDelay real seconds have passed since
//   the last rewarded ad answered.
// - RetryGame raises RetryRequested, then replays through the game manager.
// - The vision lighting: the environment light (the one set here, the level
//   manager's, else the first directional light) and the sky material (the
//   one set here, else the render settings' sky); the vision mode is the
//   current level's, else the one set here.
// - The shot-distance display: SetShowDistance switches the scene's
//   DistanceGUIManager's showing on or off (a flag without one).
//
// A SingletonBehaviour; main thread only. Declared here, below the screens
// that ask; defined with gameplay (gameplay/level/GameplayCalls.cpp), whose
// managers it calls.

#include <memory>

#include "core/SingletonBehaviour.h"
#include "engine/core/Callback.h"
#include "engine/core/Handle.h"
#include "core/Visions.h"

namespace engine {
class Light;
class Material;
}  // namespace engine

namespace Managers {

class GameplayCalls final : public Veldmark::Core::SingletonBehaviour<GameplayCalls> {
 public:
  // --- Pause -----------------------------------------------------------------
  bool Paused() const;
  void SetPaused(bool paused);

  // --- Ads -------------------------------------------------------------------
  void ShowRewardedVideo(engine::Callback<> onSuccess, engine::Callback<> onFailure);
  void ShowInterstitial();

  // --- Level flow ------------------------------------------------------------
  void RetryGame();
  engine::CallbackList<> RetryRequested;

  // --- The current level's vision mode and lighting ---------------------------
  Enumerations::Visions CurrentLevelVision() const;
  void SetCurrentLevelVision(Enumerations::Visions vision) { currentVision_ = vision; }
  // Default: light intensity 1.2, sky "_MainTex" offset (0.1, 1); the night
  // and thermal modes: 0.25 and (r, 1) with r uniform in [0.3, 0.51].
  static void ApplyVisionLighting();
  void ApplyVisionLighting(Enumerations::Visions vision);
  engine::Ref<engine::Light> environmentLight;
  std::shared_ptr<engine::Material> skyDome;

  // --- The player and the shot-distance display -------------------------------
  bool GunControl() const { return gunControl_; }
  void SetGunControl(bool value);
  bool ShowDistance() const;
  void SetShowDistance(bool value);

 private:
  bool paused_ = false;
  bool requestedRewardedVideo_ = false;
  bool rewardedWatched_ = false;
  double lastRewardedWatchedTime_ = 0;  // real seconds since the world started
  Enumerations::Visions currentVision_ = Enumerations::Visions::Default;
  bool gunControl_ = true;
  bool showDistance_ = true;
};

}  // namespace Managers
