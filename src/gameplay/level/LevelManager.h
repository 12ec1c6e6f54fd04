#pragma once
// LevelManager: creates the level whose number is PlayerData.LastPlayedLevel
// from the level templates "LevelPrefabs/<name>", and forwards its outcome.
// A SingletonBehaviour placed in the game scene.
//
// Names: levelNameList while the number is below its length; after that
// loopedLevelNameList in a cycle. An empty looped list keeps cycling the
// designed list. A name whose template does not load (or has no
// LevelBehaviour on its root) is logged and the first designed level is
// loaded instead.
//
// CurrentLevel is the one way to the level in play; it reads as empty once
// that level is destroyed. LevelLoaded and LevelCompleted are static callback
// lists (raised after a level is initialised, and once per level with its
// outcome). Main thread only.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/SingletonBehaviour.h"
#include "engine/core/Callback.h"
#include "engine/core/Handle.h"
#include "gameplay/level/LevelFinishedArgs.h"
#include "gameplay/level/ThemeLooks.h"
#include "gameplay/mission/MissionRecord.h"

namespace engine {
template <typename T>
class ComponentType;
class Light;
class Material;
}  // namespace engine

namespace Behaviours {
class LevelBehaviour;
}

namespace Managers {

class LevelManager : public Veldmark::Core::SingletonBehaviour<LevelManager>,
                     public Mission::ILevelSource {
 public:
  engine::Light* EnvironmentLight() const override;
  engine::Material* SkyDome() const override { return skyDome.get(); }
  // The entry of the current level's theme in the theme looks (a Level's
  // thisLevelType), or none.
  std::optional<Mission::DayLook> CurrentDayLook() const override;

  static void Describe(engine::ComponentType<LevelManager>& type);

  // The mission record's: the pieces below the level listen there.
  static inline engine::CallbackList<>& LevelLoaded = Mission::Record::LevelLoaded;
  static inline engine::CallbackList<Models::LevelFinishedArgs> LevelCompleted{};

  engine::Ref<engine::Light> environmentLight;  // the level's sun
  // The sky drawn while a level without a sky of its own is loaded; the vision
  // mode scrolls its texture (content: a material object).
  std::shared_ptr<engine::Material> skyDome;
  std::vector<std::string> levelNameList;        // designed levels, in play order
  std::vector<std::string> loopedLevelNameList;  // replayed in a cycle afterwards
  // The theme looks' table (ThemeLooks.h), a path under the content folder;
  // read when the first level is set, its problems logged. Empty: none.
  std::string themeLooks;
  engine::Ref<Behaviours::LevelBehaviour> CurrentLevel;

  // The template name for level `number` (see above); empty when there are
  // no designed levels.
  std::string LevelName(std::int32_t number) const;
  // Makes `level` the one in play: CurrentLevel and the mission record.
  void SetCurrentLevel(Behaviours::LevelBehaviour* level);
  // Disposes the current level, creates the one for LastPlayedLevel,
  // initialises it, listens to its outcome and raises LevelLoaded.
  void LoadLevel();
  // Restarts the player's route and destroys the current level's object.
  void DisposeLevel();
  // Listens to the current level's outcome again.
  void ResumeLevel();
  // Stops listening, then raises LevelCompleted{success}.
  void CurrentLevelOnCompleted(bool success);

 private:
  Behaviours::LevelBehaviour* CreateLevel(const std::string& name);
  // Reads themeLooks once.
  void ReadThemeLooks();

  std::optional<ThemeLookTable> themeLookTable_;
};

}  // namespace Managers
