#pragma once
// Catalogue: the item catalogue as loaded from a content file
// ("content/catalogue/catalogue.json"): every rifle and armour (ItemData),
// the shop entries that price them (ShopItemModel, in file order) and the
// per-kind item settings (ItemSettings).
//
// The catalogue owns its items; shop entries and the maps handed to the
// inventory refer to them and stay valid while the catalogue lives (also
// across a move of the catalogue). Main thread only.
//
// File form: one JSON object with three arrays.
//   "items":        objects with "kind" ("WeaponItem" or "ArmorItem"), "id"
//                   and the ItemData fields ("itemType" by name: "gameItem",
//                   "adItem"; "itemName", "texture", "consumable",
//                   "rewardValue", "thumbnail"); a WeaponItem also has
//                   "levelVision" (by name), "gunStability", "gunDamege",
//                   "gunAmmo" (the three are required) and "weaponScope".
//   "shopEntries":  objects with "item" (the item's id, which is also the
//                   entry's key), "cost", "rewardAdCount", "showLevelId" and
//                   "category" ("SniperGun" or "Armor", required).
//   "itemSettings": objects with "itemType" ("SniperGun" or "Armor"),
//                   "defaultWeaponId", "defaultArmorId", "rotationSpeed".
// A field left out keeps its default. Loading checks everything (types,
// ranges, unknown fields, duplicate ids, references, the rifle "0" the shop
// needs) and reports every fault as one error line "file: entry: problem";
// an entry with a fault is left out and the rest still loads. It never fails
// harder than that.

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "catalogue/ItemData.h"
#include "catalogue/ItemSettings.h"
#include "catalogue/ItemType.h"
#include "catalogue/ShopItemModel.h"

namespace Models {

class Catalogue {
 public:
  using ShopEntry = std::pair<std::string, ShopItemModel>;

  Catalogue() = default;
  Catalogue(Catalogue&&) noexcept = default;
  Catalogue& operator=(Catalogue&&) noexcept = default;
  Catalogue(const Catalogue&) = delete;
  Catalogue& operator=(const Catalogue&) = delete;

  // Reads and checks the file at `path`; every fault is logged and kept in
  // Errors(). A file that cannot be read gives an empty catalogue.
  static Catalogue Load(const std::filesystem::path& path);
  // The same from the file's text; `fileName` names it in the error lines.
  static Catalogue Parse(std::string_view text, std::string_view fileName);

  // True when the file loaded without a single fault.
  bool Ok() const { return errors_.empty(); }
  // "file: entry: problem", in file order.
  const std::vector<std::string>& Errors() const { return errors_; }

  // The items, in file order.
  const std::vector<std::unique_ptr<ItemData>>& Items() const { return items_; }
  ItemData* FindItem(std::string_view id) const;
  // Every item by id: the form InventoryManager's `items` takes.
  std::map<std::string, ItemData*, std::less<>> ItemsById() const;

  // The shop entries keyed by item id, in file order.
  std::vector<ShopEntry>& ShopEntries() { return shopEntries_; }
  const std::vector<ShopEntry>& ShopEntries() const { return shopEntries_; }
  ShopItemModel* FindShopEntry(std::string_view id);

  // The settings per item kind: the form ItemManager's `itemSettings` takes.
  const std::map<Enumerations::ItemType, ItemSettings>& ItemSettingsByType() const {
    return itemSettings_;
  }

 private:
  friend class CatalogueReader;

  std::vector<std::unique_ptr<ItemData>> items_;
  std::vector<ShopEntry> shopEntries_;
  std::map<Enumerations::ItemType, ItemSettings> itemSettings_;
  std::vector<std::string> errors_;
};

}  // namespace Models
