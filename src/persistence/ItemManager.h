#pragma once
// ItemManager: hands out the per-kind item settings (the default rifle and
// armour ids), set from the catalogue's content. A SingletonBehaviour; main
// thread only.

#include <map>

#include "core/SingletonBehaviour.h"
#include "catalogue/ItemSettings.h"
#include "catalogue/ItemType.h"

namespace Managers {

class ItemManager : public Veldmark::Core::SingletonBehaviour<ItemManager> {
 public:
  // The settings of that kind, or null when the content has none.
  const Models::ItemSettings* GetItemSettings(Enumerations::ItemType itemType) const;

  std::map<Enumerations::ItemType, Models::ItemSettings> itemSettings;
};

}  // namespace Managers
