#pragma once
// The screens' one door into gameplay: everything a screen asks of the game
// in play (its pause, the ad requests, the replay after a defeat, the current
// level's vision mode and its lighting, the player's gun control and the
// shot-distance display). The screens name only this interface; the one real
// version lives with gameplay (gameplay/links/GameplayCalls.h), which owns the
// pause and ad rules.
//
// Gameplay() answers the door of the current world: the first active
// component that implements IGameplay, else NullGameplay, which does the
// least a screen can live with (no pause, every rewarded request failing at
// once, no interstitial, no replay). Main thread only.

#include "core/Visions.h"
#include "engine/core/Callback.h"

namespace Managers {

class IGameplay {
 public:
  virtual ~IGameplay() = default;

  // --- Pause ---------------------------------------------------------------
  virtual bool Paused() const = 0;
  virtual void SetPaused(bool paused) = 0;

  // --- Ads -----------------------------------------------------------------
  // Exactly one of the two callbacks runs (either may be empty), perhaps at once.
  virtual void ShowRewardedVideo(engine::Callback<> onSuccess, engine::Callback<> onFailure) = 0;
  virtual void ShowInterstitial() = 0;

  // --- Level flow ----------------------------------------------------------
  // Replays the current level (the defeat popup's retry and rewarded continue).
  virtual void RetryGame() = 0;
  // The settings popup's restart: allowed only while a mission is in play
  // (not on the map, not once it is won or lost); refused by gameplay while
  // a bullet is followed.
  virtual bool CanRestart() const = 0;
  virtual void SettingsRestart() = 0;

  // --- The current level's vision mode and lighting -------------------------
  virtual Enumerations::Visions CurrentLevelVision() const = 0;
  virtual void SetCurrentLevelVision(Enumerations::Visions vision) = 0;
  // The lighting of the current level's vision mode, or of `vision`.
  virtual void ApplyVisionLighting() = 0;
  virtual void ApplyVisionLighting(Enumerations::Visions vision) = 0;

  // --- The player and the shot-distance display -----------------------------
  virtual bool GunControl() const = 0;
  virtual void SetGunControl(bool value) = 0;
  virtual bool ShowDistance() const = 0;
  virtual void SetShowDistance(bool value) = 0;

  // --- The shop's selection --------------------------------------------------
  // The current level dresses the player again in the selected rifle and
  // armour (its scope picture, the figure's look).
  virtual void InitializePlayer() = 0;

 protected:
  IGameplay() = default;
  IGameplay(const IGameplay&) = default;
  IGameplay& operator=(const IGameplay&) = default;
};

// A scene without gameplay: nothing pauses, no ad is shown, nothing replays.
// Stateless, so one instance serves every world.
class NullGameplay final : public IGameplay {
 public:
  bool Paused() const override { return false; }
  void SetPaused(bool paused) override { (void)paused; }
  void ShowRewardedVideo(engine::Callback<> onSuccess, engine::Callback<> onFailure) override;
  void ShowInterstitial() override {}
  void RetryGame() override {}
  bool CanRestart() const override { return false; }
  void SettingsRestart() override {}
  Enumerations::Visions CurrentLevelVision() const override {
    return Enumerations::Visions::Default;
  }
  void SetCurrentLevelVision(Enumerations::Visions vision) override { (void)vision; }
  void ApplyVisionLighting() override {}
  void ApplyVisionLighting(Enumerations::Visions vision) override { (void)vision; }
  bool GunControl() const override { return true; }
  void SetGunControl(bool value) override { (void)value; }
  bool ShowDistance() const override { return true; }
  void SetShowDistance(bool value) override { (void)value; }
  void InitializePlayer() override {}
};

// The current world's gameplay, else a NullGameplay (also once the app quits).
IGameplay& Gameplay();

}  // namespace Managers
