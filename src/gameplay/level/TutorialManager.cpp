/*
 * Swaps the tutorial copy each time a level has loaded. Initialize subscribes to LevelLoaded and
 * has to run before the first level is raised there, or that level gets no tutorial; the callback
 * then ends the old copy and makes the new one.
 */
#include "gameplay/level/TutorialManager.h"

#include "core/EngineExtensions.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/reflect/ComponentRegistry.h"
#include "gameplay/level/LevelManager.h"
#include "gameplay/level/TutorialBaseBehaviour.h"
#include "gameplay/links/InterfaceLinks.h"
#include "persistence/PlayerData.h"

namespace Managers {

void TutorialManager::Describe(engine::ComponentType<TutorialManager>& type) {
  type.Field("tutorials", &TutorialManager::tutorials);
}

void TutorialManager::Initialize() {
  const auto callback = engine::Callback<>::Bind(this, &TutorialManager::OnLevelLoadedTutorial);
  // Removing first keeps a single subscription when Initialize is called again.
  LevelManager::LevelLoaded.Remove(callback);
  LevelManager::LevelLoaded.Add(callback);
}

Behaviours::TutorialBaseBehaviour* TutorialManager::Current() const {
  return current_.Get();
}

void TutorialManager::OnLevelLoadedTutorial() {
  // A replay or the next level: the copy in play is over.
  if (Behaviours::TutorialBaseBehaviour* running = current_.Get()) running->Dispose();
  // Emptied before the early returns below, so Current() gives null when no new copy is made.
  current_ = nullptr;
  // The key must match the number's plain text: level 3 finds "3", not "03".
  auto it = tutorials.find(std::to_string(PlayerData::LastPlayedLevel()));
  if (it == tutorials.end() || !it->second.IsSet()) return;
  engine::SceneObject* panel = Links::Interface().InGamePanel();
  if (panel == nullptr) {
    Extensions::EngineExtensions::LogWarning(
        *this, "tutorial '" + it->second.Name() + "' not shown: no in-game panel");
    return;
  }
  engine::SceneObject* copy = it->second.Instantiate(*panel);
  auto* tutorial =
      copy != nullptr ? copy->GetComponent<Behaviours::TutorialBaseBehaviour>() : nullptr;
  if (tutorial == nullptr) {
    Extensions::EngineExtensions::LogWarning(
        *this, "tutorial '" + it->second.Name() + "' has no tutorial behaviour");
    if (copy != nullptr) GetWorld().Destroy(copy);
    return;
  }
  // Stored before Initialize runs, so Current() already answers with this copy during it.
  current_ = tutorial;
  tutorial->Initialize();
}

}  // namespace Managers
