/*
 * Looks up an item kind's settings, returning a pointer into the map itself.
 */
#include "persistence/ItemManager.h"

namespace Managers {

const Models::ItemSettings* ItemManager::GetItemSettings(Enumerations::ItemType itemType) const {
  auto it = itemSettings.find(itemType);
  return it != itemSettings.end() ? &it->second : nullptr;
}

}  // namespace Managers
