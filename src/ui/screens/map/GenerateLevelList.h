#pragma once
// Collects level names in the form the level manager's name lists use: the
// object name of every designed level and of every looped level, in order.
// Records itself as Instance when created (a scene component).

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
template <typename T>
class ComponentType;
class SceneObject;
}  // namespace engine

namespace Behaviours {

class GenerateLevelList final : public engine::Component {
 public:
  static void Describe(engine::ComponentType<GenerateLevelList>& type);

  static inline engine::Ref<GenerateLevelList> Instance;

  std::vector<std::string> _levelNameList;
  std::vector<std::string> _loopedLevelNameList;

  // Appends the names of `levels` and of `loopedLevels` (empty entries are
  // skipped).
  void GenerateList(const std::vector<engine::Ref<engine::SceneObject>>& levels,
                    const std::vector<engine::Ref<engine::SceneObject>>& loopedLevels);

 protected:
  void OnCreated() override { Instance = this; }
};

}  // namespace Behaviours
