#pragma once
// PathController: the level's registry of route markers (designer-set lists
// of position markers). The player takes the level's path controller when it
// is created and again whenever a level has loaded.
//
// Static `pathController` is the most recently created one (empty once its
// level is destroyed). Main thread only.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
template <typename T>
class ComponentType;
}

namespace Controller {

class PathController : public engine::Component {
 public:
  static void Describe(engine::ComponentType<PathController>& type);

  static inline engine::Ref<PathController> pathController{};

  std::vector<engine::Ref<engine::SceneObject>> pathList;
  std::vector<engine::Ref<engine::SceneObject>> enemySpawn;

 protected:
  void OnCreated() override;
};

}  // namespace Controller
