#pragma once
// What the screens ask of gameplay, in one place: the game's pause, the ad
// requests that go through the game manager, the replay after a defeat, the
// current level's vision mode and its lighting, the player's gun control and
// the shot-distance display.
//
// The game manager and the level manager will own these; until they do, this
// singleton carries the least behaviour the screens need:
// - SetPaused stores the pause state and applies it at once: audio muted
//   (the player's own setting restored on resume) and the time scale's pause
//   factor 0 or 1. The effect factor (slow motion) is never touched.
// - ShowRewardedVideo / ShowInterstitial follow the game manager's ad rules
//   over AdControls: one rewarded request at a time (a second one fails at
//   once), and interstitials only when more than
//   AdControls::InterstitialAfterRewardedDelay real seconds have passed
//   since the last rewarded ad answered.
// - RetryGame raises RetryRequested (nothing reloads a level yet).
// - The vision lighting: the environment light (the one set here, else the
//   first directional light) and the sky material (the one set here, else the
//   render settings' sky).
//
// A SingletonBehaviour; main thread only.

#include <memory>

#include "core/SingletonBehaviour.h"
#include "engine/core/Callback.h"
#include "engine/core/Handle.h"
#include "gameplay/weapon/Visions.h"

namespace engine {
class Light;
class Material;
}  // namespace engine

namespace Managers {

class GameplayCalls final : public Veldmark::Core::SingletonBehaviour<GameplayCalls> {
 public:
  // --- Pause -----------------------------------------------------------------
  bool Paused() const { return paused_; }
  void SetPaused(bool paused);

  // --- Ads -------------------------------------------------------------------
  void ShowRewardedVideo(engine::Callback<> onSuccess, engine::Callback<> onFailure);
  void ShowInterstitial();

  // --- Level flow ------------------------------------------------------------
  void RetryGame();
  engine::CallbackList<> RetryRequested;

  // --- The current level's vision mode and lighting ---------------------------
  Enumerations::Visions CurrentLevelVision() const { return currentVision_; }
  void SetCurrentLevelVision(Enumerations::Visions vision) { currentVision_ = vision; }
  // Default: light intensity 1.2, sky "_MainTex" offset (0.1, 1); the night
  // and thermal modes: 0.25 and (r, 1) with r uniform in [0.3, 0.51].
  static void ApplyVisionLighting();
  void ApplyVisionLighting(Enumerations::Visions vision);
  engine::Ref<engine::Light> environmentLight;
  std::shared_ptr<engine::Material> skyDome;

  // --- The player and the shot-distance display -------------------------------
  bool GunControl() const { return gunControl_; }
  void SetGunControl(bool value) { gunControl_ = value; }
  bool ShowDistance() const { return showDistance_; }
  void SetShowDistance(bool value) { showDistance_ = value; }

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
