#pragma once
// TutorialManager: the map from a level number to the tutorial shown in that
// level (designer-set; keys are level numbers written as text, "0", "1", ...).
// When a level has loaded and the map has an entry for it, a copy of the
// tutorial template is made under the interface's in-game panel.
// A SingletonBehaviour. Main thread only.

#include <map>
#include <string>

#include "core/SingletonBehaviour.h"
#include "engine/content/TemplateRef.h"

namespace engine {
template <typename T>
class ComponentType;
}

namespace Managers {

class TutorialManager : public Veldmark::Core::SingletonBehaviour<TutorialManager> {
 public:
  static void Describe(engine::ComponentType<TutorialManager>& type);

  std::map<std::string, engine::TemplateRef> tutorials;

  // Listens to LevelManager::LevelLoaded (once).
  void Initialize();
  void OnLevelLoadedTutorial();
};

}  // namespace Managers
