#pragma once
// TutorialManager: the map from a level number to the tutorial shown in that
// level (designer-set; keys are level numbers written as text, "0", "1", ...).
// When a level has loaded, the tutorial of the level before (or of this
// level's last try) is disposed of, and when the map has an entry for the
// level a fresh copy of its template is made under the interface's in-game
// panel and initialised; without a panel (headless) nothing is shown.
// A SingletonBehaviour. Main thread only.

#include <map>
#include <string>

#include "core/SingletonBehaviour.h"
#include "engine/content/TemplateRef.h"
#include "engine/core/Handle.h"

namespace engine {
template <typename T>
class ComponentType;
}

namespace Behaviours {
class TutorialBaseBehaviour;
}

namespace Managers {

class TutorialManager : public Veldmark::Core::SingletonBehaviour<TutorialManager> {
 public:
  static void Describe(engine::ComponentType<TutorialManager>& type);

  std::map<std::string, engine::TemplateRef> tutorials;

  // Listens to LevelManager::LevelLoaded (once).
  void Initialize();
  // Disposes of the tutorial in play, then copies the level's one (if any)
  // under the in-game panel and initialises it.
  void OnLevelLoadedTutorial();
  // The tutorial copy in play, or null.
  Behaviours::TutorialBaseBehaviour* Current() const;

 private:
  engine::Ref<Behaviours::TutorialBaseBehaviour> current_;
};

}  // namespace Managers
