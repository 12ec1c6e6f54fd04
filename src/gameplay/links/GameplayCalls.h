#pragma once
// The one real gameplay door the screens talk through
// (ui/framework/IGameplay.h): each call goes to the game manager, the level
// manager or the player when the scene has them (it never creates them),
// through their narrow interfaces and the mission record
// (gameplay/mission/MissionRecord.h), so the door sits with the links. A scene without a game
// manager (screen tests, tools) gets the same rules from here:
// - SetPaused sets GameManager::Paused (Mission::IGameFlow), whose handler mutes the audio and
//   moves the time scale's pause factor a frame later; without a game
//   manager the audio is muted the same way and the pause factor set at
//   once. The effect factor (slow motion) is never touched.
// - ShowRewardedVideo / ShowInterstitial: the game manager's ad hooks, or an
//   AdPacing of the door's own (the same rules).
// - RetryGame raises RetryRequested, then replays through the game manager.
// - SettingsRestart goes to the game manager when CanRestart().
// - The vision lighting: the environment light (the one set here, the level
//   manager's, else the first directional light) and the sky material (the
//   one set here, else the render settings' sky); the vision mode is the
//   current level's, else the one set here.
// - The shot-distance display: SetShowDistance switches the scene's
//   DistanceGUIManager's showing on or off (a flag without one).
//
// A SingletonBehaviour: the game manager makes it as it starts; a test makes
// it with Instance(). Main thread only.

#include <memory>
#include <optional>

#include "core/SingletonBehaviour.h"
#include "engine/core/Callback.h"
#include "engine/core/Handle.h"
#include "engine/math/Color.h"
#include "gameplay/mission/AdPacing.h"
#include "gameplay/mission/MissionRecord.h"
#include "ui/framework/IGameplay.h"

namespace engine {
class Light;
class Material;
class RenderSettings;
}  // namespace engine

namespace Managers {

class GameplayCalls final : public Veldmark::Core::SingletonBehaviour<GameplayCalls>,
                            public IGameplay {
 public:
  // --- Pause -----------------------------------------------------------------
  bool Paused() const override;
  void SetPaused(bool paused) override;

  // --- Ads -------------------------------------------------------------------
  void ShowRewardedVideo(engine::Callback<> onSuccess, engine::Callback<> onFailure) override;
  void ShowInterstitial() override;

  // --- Level flow ------------------------------------------------------------
  void RetryGame() override;
  engine::CallbackList<> RetryRequested;
  // A level in play with no outcome yet, and a game manager to restart it.
  bool CanRestart() const override;
  void SettingsRestart() override;

  // --- The current level's vision mode and lighting ---------------------------
  Enumerations::Visions CurrentLevelVision() const override;
  void SetCurrentLevelVision(Enumerations::Visions vision) override { currentVision_ = vision; }
  // Default: light intensity 1.2, sky "_MainTex" offset (0.1, 1); the night
  // and thermal modes: 0.25 and (r, 1) with r uniform in [0.3, 0.51]. The
  // night modes also darken the ambient light, the fog and the sun's colour;
  // the thermal mode makes them cold; Default gives back the scene's own.
  void ApplyVisionLighting() override { ApplyVisionLighting(CurrentLevelVision()); }
  void ApplyVisionLighting(Enumerations::Visions vision) override;
  engine::Ref<engine::Light> environmentLight;
  std::shared_ptr<engine::Material> skyDome;

  // --- The player and the shot-distance display -------------------------------
  bool GunControl() const override { return gunControl_; }
  void SetGunControl(bool value) override;
  bool ShowDistance() const override;
  void SetShowDistance(bool value) override;
  void InitializePlayer() override;

 private:
  bool paused_ = false;
  AdPacing ads_;
  // Beyond the light and the sky: the day look is the level's theme's (the
  // level source's), else the scene's own; the night modes darken the
  // ambient light and the fog from it, the thermal mode turns them cold.
  void ApplyVisionLook(Enumerations::Visions vision, engine::Light* light,
                       engine::RenderSettings& settings);

  Enumerations::Visions currentVision_ = Enumerations::Visions::Default;
  // The scene's look before any vision mode changed it.
  std::optional<Mission::DayLook> sceneLook_;
  bool gunControl_ = true;
  bool showDistance_ = true;
};

}  // namespace Managers
