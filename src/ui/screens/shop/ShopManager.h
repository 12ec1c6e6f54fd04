#pragma once
// The shop's catalogue as the level set-up, the loot boxes and the daily
// reward use it: the entries by item id, granting and selecting items.
//
// Initialize() (once per game scene, after the inventory has loaded) hands
// the catalogue's items to the inventory, marks every item not yet revealed
// and, on the first launch (no default rifle owned), grants the default rifle
// and armour and selects the rifle. The defaults are defaultWeaponId /
// defaultArmorId, else the catalogue's item settings. A missing default is
// an error line and grants nothing.
//
// SetSelected stores the selection in the player data (a rifle's stability,
// damage and ammunition too) and reports it to the crash reporter's keys.
//
// BuyItem takes the coins and grants the item as one step of the preference
// store (PlayerData::WriteTogether): when either write fails both are undone,
// the in-memory inventory is reloaded from the store and the purchase is
// refused, so coins are never taken without the item nor the other way round.
// Inventory ids the catalogue does not know are kept by the inventory and
// shown nowhere (Search lists catalogue entries only).
//
// A SingletonBehaviour; the catalogue is given with SetCatalogue (or
// LoadCatalogue) before Initialize. Main thread only.

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "catalogue/Catalogue.h"
#include "catalogue/ShopItemCategory.h"
#include "catalogue/ShopItemModel.h"
#include "core/SingletonBehaviour.h"
#include "engine/core/Callback.h"

namespace engine {
template <typename T>
class ComponentType;
}  // namespace engine

namespace Managers {

class ShopManager final : public Veldmark::Core::SingletonBehaviour<ShopManager> {
 public:
  static void Describe(engine::ComponentType<ShopManager>& type);

  // Class-wide: (itemId) after an unlock; (category, itemId) after a
  // selection.
  static inline engine::CallbackList<std::string> ItemUnlocked;
  static inline engine::CallbackList<Enumerations::ShopItemCategory, std::string> ItemSelected;

  std::string defaultWeaponId;
  std::string defaultArmorId;
  // The catalogue file under the content folder, loaded when the manager is
  // created in a world with content (a scene file); empty: none.
  std::string catalogue;

  void SetCatalogue(Models::Catalogue catalogue) { catalogue_ = std::move(catalogue); }
  void LoadCatalogue(const std::filesystem::path& path) {
    catalogue_ = Models::Catalogue::Load(path);
  }
  Models::Catalogue& GetCatalogue() { return catalogue_; }

  using Predicate = std::function<bool(const Models::ShopItemModel&)>;

  void Initialize();
  // The entry of that item id, or null.
  Models::ShopItemModel* Find(std::string_view itemId);
  // The rifles' entries that match (all with no predicate), then the
  // armours', stably ordered by showLevelId.
  std::vector<Models::ShopItemModel*> Search(const Predicate& predicate = {});
  bool IsUnlocked(std::string_view itemId) const;
  bool IsSelected(Enumerations::ShopItemCategory category, std::string_view itemId) const;
  // The entry exists, is revealed, and the coins cover its cost.
  bool CanCoverCost(std::string_view itemId);
  // (bought, entry): entry is null for an unknown id; not bought when the
  // coins fall short or a write failed (nothing changed then).
  std::pair<bool, Models::ShopItemModel*> BuyItem(std::string_view itemId);
  // One more of the item in the inventory, then ItemUnlocked.
  void UnlockItem(std::string_view itemId);
  // The entry of the stored selection of that category (rifle "0" for any
  // other value), or null when the catalogue has no such entry.
  Models::ShopItemModel* GetSelectedItem(Enumerations::ShopItemCategory category);
  // The item of that entry, or null.
  Models::ItemData* GetSelectedPreview(std::string_view selectedId);
  void SetSelected(Enumerations::ShopItemCategory category, std::string_view itemId);

  const std::vector<Models::ShopItemModel*>& WeaponItemList() const { return weaponItemList_; }
  const std::vector<Models::ShopItemModel*>& ArmorItemList() const { return armorItemList_; }

 protected:
  void OnCreated() override;

 private:
  Models::Catalogue catalogue_;
  std::vector<Models::ShopItemModel*> weaponItemList_;
  std::vector<Models::ShopItemModel*> armorItemList_;
};

}  // namespace Managers
