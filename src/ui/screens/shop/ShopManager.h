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
// Buying, searching and the popup are not part of this build.
//
// A SingletonBehaviour; the catalogue is given with SetCatalogue (or
// LoadCatalogue) before Initialize. Main thread only.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "core/SingletonBehaviour.h"
#include "engine/core/Callback.h"
#include "catalogue/Catalogue.h"
#include "catalogue/ShopItemCategory.h"
#include "catalogue/ShopItemModel.h"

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

  void Initialize();
  // The entry of that item id, or null.
  Models::ShopItemModel* Find(std::string_view itemId);
  bool IsUnlocked(std::string_view itemId) const;
  // One more of the item in the inventory, then ItemUnlocked.
  void UnlockItem(std::string_view itemId);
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
