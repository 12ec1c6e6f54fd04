#pragma once
// The mission in play, in one record: the level's root object and what the
// lower pieces read of it (vision mode, bonus, walkable surface), the player
// and its rig, and how the mission ended. The level manager fills the level
// part as it loads a level and the player fills its part as it is created;
// everything below them reads here instead of reaching up for "the current
// level" or "the player".
//
// Where a lower piece commands the player (the enemy manager opening the
// third-person view, the bonus target, the cover, the bullet camera) the call
// goes through IPlayer, which the player implements; the level's outcome is
// reported through ILevel, which the level implements.
//
// Two more narrow interfaces serve the gameplay door of the screens
// (gameplay/links/GameplayCalls.h), which sits at the bottom with the links:
// IGameFlow (the game manager's pause, ads and replay) and ILevelSource (the
// level manager's sun and its theme's daylight); it finds them as components of the current world.
//
// The record holds generation handles only, so it reads as empty once the
// level or the player is destroyed, in any world. Main thread only.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "core/Visions.h"
#include "engine/core/Callback.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Color.h"
#include "engine/math/Vec3.h"

namespace engine {
class Light;
class Material;
class NavSurface;
class SceneObject;
}  // namespace engine

namespace Mission {

// How the mission in play ended.
enum class Outcome { InPlay, Won, Lost };

// What the lower pieces ask of the level in play.
class ILevel {
 public:
  virtual ~ILevel() = default;
  virtual Enumerations::Visions Vision() const = 0;
  virtual bool IsBonus() const = 0;
  // The level's walkable surface, or null.
  virtual engine::NavSurface* WalkableSurface() const = 0;
  // Ends the mission: won or lost.
  virtual void Complete(bool success) = 0;
  // Dresses the player in the shop's selection again.
  virtual void InitializePlayer() = 0;

 protected:
  ILevel() = default;
  ILevel(const ILevel&) = default;
  ILevel& operator=(const ILevel&) = default;
};

// What the lower pieces ask of the player.
class IPlayer {
 public:
  virtual ~IPlayer() = default;
  // The player may shoot.
  virtual bool GunControl() const = 0;
  virtual void SetGunControl(bool control) = 0;
  // The first-person rig (scope view), or null.
  virtual engine::SceneObject* Rig() const = 0;
  // The enemy manager, a group cleared: the third-person view after `delay`.
  virtual void OpenThirdPersonView(float delay) = 0;
  // The bonus target, hit: the bonus view after `delay`.
  virtual void ShowBonusView(float delay) = 0;
  // A cover reached (the cover's values).
  virtual void StopAtCover(float pauseTime, engine::Vec3 camPos, const std::string& stopAnim,
                           const std::string& runAnim, float currentSpeed, bool isControl,
                           float smoothTime, engine::Vec3 fpscamAlign) = 0;
  // A cover's trigger entered: gun control, and the route mover stops.
  virtual void PauseAtCover() = 0;
  // The player's shots: the ShootAction list of the weapon holder on its rig
  // (and that holder, which owns the list), or nulls without one.
  struct ShotList {
    engine::CallbackList<>* shots = nullptr;
    engine::Component* owner = nullptr;
  };
  virtual ShotList Shots() const = 0;

 protected:
  IPlayer() = default;
  IPlayer(const IPlayer&) = default;
  IPlayer& operator=(const IPlayer&) = default;
};

// The shot-distance display (kills counted, the distance shown).
class IDistanceDisplay {
 public:
  virtual ~IDistanceDisplay() = default;
  // A kill: the character's score value, the killing shot's distance.
  virtual void AddScore(std::int32_t score, float distance, std::int32_t suffix) = 0;
  virtual bool Showing() const = 0;
  virtual void SetShowing(bool showing) = 0;

 protected:
  IDistanceDisplay() = default;
  IDistanceDisplay(const IDistanceDisplay&) = default;
  IDistanceDisplay& operator=(const IDistanceDisplay&) = default;
};

// The game manager's part of what the screens ask: pause, ads, replay.
class IGameFlow {
 public:
  virtual ~IGameFlow() = default;
  virtual bool GamePaused() const = 0;
  virtual void SetGamePaused(bool paused) = 0;
  virtual void ShowRewardedVideo(std::function<void()> onSuccess,
                                 std::function<void()> onFailure) = 0;
  virtual void ShowInterstitial() = 0;
  virtual void RetryGame() = 0;
  virtual void SettingsRestart() = 0;

 protected:
  IGameFlow() = default;
  IGameFlow(const IGameFlow&) = default;
  IGameFlow& operator=(const IGameFlow&) = default;
};

// The level manager's part: the levels' sun and sky dome.
// A level theme's daylight: what the scene's look becomes for it by day
// (a night or thermal vision mode darkens or cools it from there).
struct DayLook {
  engine::Color ambient{0.36f, 0.38f, 0.41f, 1.0f};
  engine::Color fog{0.66f, 0.72f, 0.78f, 1.0f};
  float fogDensity = 0.004f;  // exponential-squared
  engine::Color sun = engine::Color::White();
};

class ILevelSource {
 public:
  virtual ~ILevelSource() = default;
  virtual engine::Light* EnvironmentLight() const = 0;
  // The sky material the vision mode scrolls, or null.
  virtual engine::Material* SkyDome() const = 0;
  // The daylight of the level in play's theme; none keeps the scene's own.
  virtual std::optional<DayLook> CurrentDayLook() const { return std::nullopt; }

 protected:
  ILevelSource() = default;
  ILevelSource(const ILevelSource&) = default;
  ILevelSource& operator=(const ILevelSource&) = default;
};

class Record {
 public:
  // --- The level ---------------------------------------------------------------
  // The level manager, as it makes `level` the one in play.
  template <typename TLevel>
  static void SetLevel(TLevel* level) {
    level_ = static_cast<engine::Component*>(level);
    outcome_ = Outcome::InPlay;
  }
  // The level in play, or null.
  static ILevel* Level();
  static engine::SceneObject* LevelRoot();
  // The level's vision mode (Default without a level).
  static Enumerations::Visions LevelVision();
  static bool LevelIsBonus();
  // Raised after a level is initialised.
  static inline engine::CallbackList<> LevelLoaded{};

  // --- The player ----------------------------------------------------------------
  // The player, as it is created.
  template <typename TPlayer>
  static void SetPlayer(TPlayer* player) {
    player_ = static_cast<engine::Component*>(player);
  }
  // The player, or null.
  static IPlayer* Player();
  // The player's object, or null.
  static engine::SceneObject* PlayerObject();

  // --- The shot-distance display ----------------------------------------------------
  template <typename TDisplay>
  static void SetDistanceDisplay(TDisplay* display) {
    distance_ = static_cast<engine::Component*>(display);
  }
  static IDistanceDisplay* DistanceDisplay();

  // --- How it ended ----------------------------------------------------------------
  static Outcome MissionOutcome() { return outcome_; }
  static void SetOutcome(Outcome outcome) { outcome_ = outcome; }

 private:
  static inline engine::Ref<engine::Component> level_{};
  static inline engine::Ref<engine::Component> player_{};
  static inline engine::Ref<engine::Component> distance_{};
  static inline Outcome outcome_ = Outcome::InPlay;
};

}  // namespace Mission
