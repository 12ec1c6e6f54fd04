/*
 * Holds the catalogue and turns it into lists of rifles and armour, and carries purchases, grants
 * and selections through to the inventory and the player data. The catalogue has to be in place
 * before Initialize, which builds the two lists that Search walks; both hold pointers into that
 * catalogue. Ownership is read from the inventory and the selection from PlayerData, so this class
 * keeps no copy of either. Changes are written first and announced afterwards through ItemUnlocked
 * and ItemSelected, so a listener that reads the stored state finds the new one.
 */
#include "ui/screens/shop/ShopManager.h"

#include <algorithm>
#include <utility>

#include "catalogue/ArmorItem.h"
#include "catalogue/ItemType.h"
#include "catalogue/WeaponItem.h"
#include "core/EngineExtensions.h"
#include "engine/content/ContentLibrary.h"
#include "engine/content/ContentService.h"
#include "engine/core/World.h"
#include "engine/reflect/ComponentRegistry.h"
#include "persistence/InventoryManager.h"
#include "persistence/ItemManager.h"
#include "persistence/PlayerData.h"
#include "services/analytics/CrashlyticsUtility.h"
#include "ui/framework/UIModule.h"
#include "ui/screens/topbar/TopBarModel.h"

namespace Managers {

void ShopManager::Describe(engine::ComponentType<ShopManager>& type) {
  type.Field("defaultWeaponId", &ShopManager::defaultWeaponId);
  type.Field("defaultArmorId", &ShopManager::defaultArmorId);
  type.Field("catalogue", &ShopManager::catalogue);
}

void ShopManager::OnCreated() {
  // Without a catalogue path, one given through SetCatalogue stays in place.
  if (catalogue.empty()) return;
  if (auto* content = GetWorld().GetService<engine::ContentService>()) {
    LoadCatalogue(content->Library().Root() / catalogue);
  }
}

void ShopManager::Initialize() {
  // Cleared first, so that a second run does not list an entry twice. The lists point into
  // catalogue_, so Initialize has to run again after the catalogue is replaced.
  weaponItemList_.clear();
  armorItemList_.clear();
  for (auto& [id, entry] : catalogue_.ShopEntries()) {
    Models::ItemData* item = entry.Item();
    // The item's class decides the list. An entry that is neither rifle nor armour lands in no
    // list: Find still returns it, Search does not.
    if (dynamic_cast<Models::WeaponItem*>(item) != nullptr) {
      weaponItemList_.push_back(&entry);
    } else if (dynamic_cast<Models::ArmorItem*>(item) != nullptr) {
      armorItemList_.push_back(&entry);
    }
    if (item != nullptr) item->consumable = false;
  }
  InventoryManager* inventory = InventoryManager::Instance();
  if (inventory == nullptr) return;
  // Filled only when empty, so items the inventory already has are not replaced.
  if (inventory->items.empty()) inventory->items = catalogue_.ItemsById();
  if (ItemManager* itemManager = ItemManager::Instance();
      itemManager != nullptr && itemManager->itemSettings.empty()) {
    itemManager->itemSettings = catalogue_.ItemSettingsByType();
  }

  const auto& settings = catalogue_.ItemSettingsByType();
  // The manager's own fields win; the catalogue's settings are consulted only for an id left
  // empty.
  std::string weaponId = defaultWeaponId;
  std::string armorId = defaultArmorId;
  if (weaponId.empty()) {
    if (auto it = settings.find(Enumerations::ItemType::SniperGun); it != settings.end()) {
      weaponId = it->second.defaultWeaponId;
    }
  }
  if (armorId.empty()) {
    if (auto it = settings.find(Enumerations::ItemType::Armor); it != settings.end()) {
      armorId = it->second.defaultArmorId;
    }
  }
  Models::ShopItemModel* weapon = Find(weaponId);
  Models::ShopItemModel* armor = Find(armorId);
  // Both defaults are checked before anything is granted, so a broken catalogue cannot leave the
  // player with only one of the two.
  if (weapon == nullptr || armor == nullptr) {
    Extensions::EngineExtensions::LogError(
        *this, "[Shop Manager] Default item is invalid! Initialization failed...");
    return;
  }
  // Owning the default rifle is the sign that the first launch is past. Returning here keeps the
  // player's own selection and adds no second copy.
  if (inventory->GetQuantity(weaponId) > 0) return;
  inventory->AddItem(weaponId, 1);
  inventory->AddItem(armorId, 1);
  SetSelected(weapon->Category(), weapon->Item()->id);
}

Models::ShopItemModel* ShopManager::Find(std::string_view itemId) {
  return catalogue_.FindShopEntry(itemId);
}

std::vector<Models::ShopItemModel*> ShopManager::Search(const Predicate& predicate) {
  std::vector<Models::ShopItemModel*> found;
  // Rifles are gathered before armour, and the stable sort keeps that order among equal levels:
  // rifles at levels 3 and 1 with an armour at 1 come out as rifle 1, armour 1, rifle 3.
  for (const auto* list : {&weaponItemList_, &armorItemList_}) {
    for (Models::ShopItemModel* entry : *list) {
      if (!predicate || predicate(*entry)) found.push_back(entry);
    }
  }
  std::stable_sort(found.begin(), found.end(),
                   [](const Models::ShopItemModel* a, const Models::ShopItemModel* b) {
                     return a->showLevelId < b->showLevelId;
                   });
  return found;
}

bool ShopManager::IsSelected(Enumerations::ShopItemCategory category,
                             std::string_view itemId) const {
  switch (category) {
    case Enumerations::ShopItemCategory::Armor:
      return itemId == PlayerData::SelectedArmor();
    case Enumerations::ShopItemCategory::SniperGun:
      return itemId == PlayerData::SelectedGun();
  }
  return false;
}

bool ShopManager::CanCoverCost(std::string_view itemId) {
  const Models::ShopItemModel* entry = Find(itemId);
  return entry != nullptr && entry->Item() != nullptr && entry->Item()->consumable &&
         PlayerData::Coin() >= entry->Cost();
}

std::pair<bool, Models::ShopItemModel*> ShopManager::BuyItem(std::string_view itemId) {
  Models::ShopItemModel* entry = Find(itemId);
  if (entry == nullptr || entry->Item() == nullptr) return {false, nullptr};
  const std::int32_t coins = PlayerData::Coin();
  // An entry returned with false tells the caller that the item exists but was not bought.
  if (coins < entry->Cost()) return {false, entry};
  InventoryManager* inventory = InventoryManager::Instance();
  if (inventory == nullptr) return {false, entry};

  const std::int32_t left = coins - entry->Cost();
  const std::string id = entry->Item()->id;
  // Records whether the write step got as far as setting the coins. If it failed before that, no
  // listener saw a new amount and none needs to be told to go back.
  bool coinsAnnounced = false;
  const bool stored = PlayerData::WriteTogether([&] {
    coinsAnnounced = true;
    // The item is added only when the coins were stored; a false from either one makes the whole
    // step fail.
    return PlayerData::SetCoin(left) && inventory->AddItem(id, 1);
  });
  if (!stored) {
    // Both writes were undone: the list in memory and the coin listeners
    // follow the store back.
    inventory->Initialize();
    // The arguments are swapped on purpose: with 500 coins and a cost of 300, listeners are told
    // of a change from 200 back to 500.
    if (coinsAnnounced) PlayerData::CoinChanged().Invoke(left, coins);
    Extensions::EngineExtensions::LogError(
        *this, "The purchase of \"" + id + "\" could not be stored; nothing was bought.");
    return {false, entry};
  }
  if (auto* module = Veldmark::Core::UIModule::Instance()) {
    if (auto* topBar = module->GetModel<Models::TopBarModel>()) topBar->Money = left;
  }
  // Raised only once both writes are stored, so listeners never hear of a purchase that was
  // undone.
  ItemUnlocked.Invoke(id);
  return {true, entry};
}

Models::ShopItemModel* ShopManager::GetSelectedItem(Enumerations::ShopItemCategory category) {
  switch (category) {
    case Enumerations::ShopItemCategory::Armor:
      return Find(PlayerData::SelectedArmor());
    case Enumerations::ShopItemCategory::SniperGun:
      return Find(PlayerData::SelectedGun());
  }
  return Find("0");
}

Models::ItemData* ShopManager::GetSelectedPreview(std::string_view selectedId) {
  Models::ShopItemModel* entry = Find(selectedId);
  return entry != nullptr ? entry->Item() : nullptr;
}

bool ShopManager::IsUnlocked(std::string_view itemId) const {
  const InventoryManager* inventory = InventoryManager::Instance();
  // Ownership is a quantity above zero; without an inventory nothing counts as unlocked.
  return inventory != nullptr && inventory->GetQuantity(itemId) > 0;
}

void ShopManager::UnlockItem(std::string_view itemId) {
  if (InventoryManager* inventory = InventoryManager::Instance()) inventory->AddItem(itemId, 1);
  ItemUnlocked.Invoke(std::string(itemId));
}

void ShopManager::SetSelected(Enumerations::ShopItemCategory category, std::string_view itemId) {
  switch (category) {
    case Enumerations::ShopItemCategory::Armor:
      // The previous id has to be read before SetSelectedArmor overwrites it. Armour and rifles
      // share the same two crash reporter keys.
      Utilities::CrashlyticsUtility::SetPreviouslySelectedWeapon(PlayerData::SelectedArmor());
      Utilities::CrashlyticsUtility::SetCurrentlySelectedWeapon(itemId);
      PlayerData::SetSelectedArmor(itemId);
      break;
    case Enumerations::ShopItemCategory::SniperGun: {
      Utilities::CrashlyticsUtility::SetPreviouslySelectedWeapon(PlayerData::SelectedGun());
      Utilities::CrashlyticsUtility::SetCurrentlySelectedWeapon(itemId);
      PlayerData::SetSelectedGun(itemId);
      const Models::ShopItemModel* entry = Find(itemId);
      // The figures are copied only when the id leads to a rifle in the catalogue; otherwise the
      // stored stability, damage and ammunition keep their former values.
      if (const auto* rifle =
              entry != nullptr ? dynamic_cast<const Models::WeaponItem*>(entry->Item()) : nullptr) {
        PlayerData::SetGunStability(rifle->gunStability);
        PlayerData::SetGunDamage(rifle->gunDamege);
        PlayerData::SetGunAmmo(rifle->gunAmmo);
      }
      break;
    }
    default:
      // A category other than these two stores nothing and raises no event.
      return;
  }
  // Raised after the writes, and also when the same item is selected again.
  ItemSelected.Invoke(category, std::string(itemId));
}

}  // namespace Managers
