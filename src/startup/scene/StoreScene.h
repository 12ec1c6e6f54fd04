#pragma once
// The game scene's shop indicator: of its two designer-set objects exactly
// one is shown, the consumable one for a consumable item. The weapon shop
// calls ConsumableControl with the selected item's flag when a page change
// ends. A SingletonBehaviour placed in the game scene; main thread only.

#include "core/SingletonBehaviour.h"
#include "engine/core/Handle.h"

namespace engine {
template <typename T>
class ComponentType;
class SceneObject;
}  // namespace engine

namespace Managers {

class StoreScene final : public Veldmark::Core::SingletonBehaviour<StoreScene> {
 public:
  static void Describe(engine::ComponentType<StoreScene>& type);

  // Designer-set.
  engine::Ref<engine::SceneObject> consumableObj;
  engine::Ref<engine::SceneObject> unconsumableObj;

  void ConsumableControl(bool consumable);
};

}  // namespace Managers
