/*
 * Switches two scene objects to opposite states from one flag, and exposes both references and the
 * switch by name.
 */
#include "startup/scene/StoreScene.h"

#include "engine/core/SceneObject.h"
#include "engine/reflect/ComponentRegistry.h"

namespace Managers {

void StoreScene::Describe(engine::ComponentType<StoreScene>& type) {
  type.Field("consumableObj", &StoreScene::consumableObj);
  type.Field("unconsumableObj", &StoreScene::unconsumableObj);
  type.Operation("ConsumableControl", &StoreScene::ConsumableControl);
}

void StoreScene::ConsumableControl(bool consumable) {
  // Each reference is tested by itself, so an unset one does not stop the other from being
  // switched.
  if (engine::SceneObject* shown = consumableObj.Get()) shown->SetActive(consumable);
  if (engine::SceneObject* other = unconsumableObj.Get()) other->SetActive(!consumable);
}

}  // namespace Managers
