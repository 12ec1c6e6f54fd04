#include "gameplay/level/TutorialManager.h"

#include "core/EngineExtensions.h"
#include "engine/reflect/ComponentRegistry.h"
#include "gameplay/level/LevelManager.h"
#include "persistence/PlayerData.h"

namespace Managers {

void TutorialManager::Describe(engine::ComponentType<TutorialManager>& type) {
  type.Field("tutorials", &TutorialManager::tutorials);
}

void TutorialManager::Initialize() {
  const auto callback = engine::Callback<>::Bind(this, &TutorialManager::OnLevelLoadedTutorial);
  LevelManager::LevelLoaded.Remove(callback);
  LevelManager::LevelLoaded.Add(callback);
}

void TutorialManager::OnLevelLoadedTutorial() {
  auto it = tutorials.find(std::to_string(PlayerData::LastPlayedLevel()));
  if (it == tutorials.end() || !it->second.IsSet()) return;
  // The copy goes under the interface's in-game panel and is initialised
  // there once the interface manager and the tutorial exist.
  Extensions::EngineExtensions::LogWarning(
      *this, "tutorial '" + it->second.Name() + "' not shown: no in-game panel");
}

}  // namespace Managers
