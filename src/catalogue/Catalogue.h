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
// File form: a record file (engine/content/RecordFile.h), one JSON object
// with three lists, all required:
//   "items":        the items, each an object with "kind" ("WeaponItem" or
//                   "ArmorItem") and that kind's described fields
//                   (WeaponItem.h, ArmorItem.h; enums by name);
//   "shopEntries":  ShopItemModel::Entry objects;
//   "itemSettings": ItemSettingsEntry objects.
// A field left out keeps its default. The content loader checks the form
// (types, names, unknown and missing fields); a file with a fault of form
// loads nothing. The catalogue then checks what spans entries: ids not
// empty and unique, numbers not below their least value, colours,
// references between entries and their kinds, one settings entry per kind,
// and the rifle "0" the shop needs. Such a fault leaves its entry out and
// the rest loads. Every fault is one error line "file: entry: problem".
// Nothing throws.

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

namespace engine {
class ComponentRegistry;
}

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

  // Registers the names of the enums the catalogue file writes by name.
  static void RegisterEnums(engine::ComponentRegistry& registry);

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
  friend class CatalogueBuilder;

  std::vector<std::unique_ptr<ItemData>> items_;
  std::vector<ShopEntry> shopEntries_;
  std::map<Enumerations::ItemType, ItemSettings> itemSettings_;
  std::vector<std::string> errors_;
};

}  // namespace Models
