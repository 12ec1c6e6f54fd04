#pragma once
// ItemData: one rifle or armour of the item catalogue, a content asset. The
// catalogue (Catalogue) owns every ItemData; shop entries, the inventory's
// item map and the shop refer to them by pointer for as long as the catalogue
// lives.
//
// Pictures are referred to by asset name until the renderer's texture assets
// exist: `texture` is the skin previewed on the player model, `thumbnail` the
// picture of the list element.
//
// The concrete kinds are WeaponItem and ArmorItem; code tells them apart with
// dynamic_cast. Each kind describes its content fields (ItemData.cpp), the
// fields below through DescribeItem; "id" is required.

#include <cstdint>
#include <string>

#include "catalogue/Type.h"

namespace engine {
template <typename T>
class RecordType;
}

namespace Models {

class ItemData {
 public:
  virtual ~ItemData() = default;

  Enumerations::Type itemType = Enumerations::Type::gameItem;
  std::string id;  // also the key of its shop entry and of its inventory entry
  std::string itemName;
  std::string texture;
  // Revealed at run time: false after the shop initialises, true once the item
  // is shown because the player reached its entry's showLevelId.
  bool consumable = false;
  std::int32_t rewardValue = 0;  // rewarded ads that unlock an adItem; 0 hides the counter
  std::string thumbnail;
  // The 3D model the item is drawn with, under the content folder's models/;
  // empty until the item has one (the figure's own parts are drawn then).
  std::string model;
  // The skin's look on the player figure, "#RRGGBB" texts: the uniform, and
  // the gear (the armour's vest and helmet, or the rifle's body). Empty
  // keeps the figure's own colour.
  std::string uniformColor;
  std::string gearColor;
  bool helmet = true;  // an armour: the figure wears the helmet

  // Describes the fields above for the kind T (WeaponItem, ArmorItem).
  template <typename T>
  static void DescribeItem(engine::RecordType<T>& type);

 protected:
  ItemData() = default;
  ItemData(const ItemData&) = default;
  ItemData& operator=(const ItemData&) = default;
};

}  // namespace Models
