#include "ui/screens/shop/ShopManager.h"

#include <utility>

#include "core/EngineExtensions.h"
#include "engine/reflect/ComponentRegistry.h"
#include "engine/content/ContentLibrary.h"
#include "engine/content/ContentService.h"
#include "engine/core/World.h"
#include "persistence/InventoryManager.h"
#include "persistence/PlayerData.h"
#include "services/analytics/CrashlyticsUtility.h"
#include "catalogue/ArmorItem.h"
#include "catalogue/ItemType.h"
#include "catalogue/WeaponItem.h"

namespace Managers {

void ShopManager::Describe(engine::ComponentType<ShopManager>& type) {
  type.Field("defaultWeaponId", &ShopManager::defaultWeaponId);
  type.Field("defaultArmorId", &ShopManager::defaultArmorId);
  type.Field("catalogue", &ShopManager::catalogue);
}

void ShopManager::OnCreated() {
  if (catalogue.empty()) return;
  if (auto* content = GetWorld().GetService<engine::ContentService>()) {
    LoadCatalogue(content->Library().Root() / catalogue);
  }
}

void ShopManager::Initialize() {
  weaponItemList_.clear();
  armorItemList_.clear();
  for (auto& [id, entry] : catalogue_.ShopEntries()) {
    Models::ItemData* item = entry.Item();
    if (dynamic_cast<Models::WeaponItem*>(item) != nullptr) {
      weaponItemList_.push_back(&entry);
    } else if (dynamic_cast<Models::ArmorItem*>(item) != nullptr) {
      armorItemList_.push_back(&entry);
    }
    if (item != nullptr) item->consumable = false;
  }
  InventoryManager* inventory = InventoryManager::Instance();
  if (inventory == nullptr) return;
  if (inventory->items.empty()) inventory->items = catalogue_.ItemsById();

  const auto& settings = catalogue_.ItemSettingsByType();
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
  if (weapon == nullptr || armor == nullptr) {
    Extensions::EngineExtensions::LogError(
        *this, "[Shop Manager] Default item is invalid! Initialization failed...");
    return;
  }
  if (inventory->GetQuantity(weaponId) > 0) return;
  inventory->AddItem(weaponId, 1);
  inventory->AddItem(armorId, 1);
  SetSelected(weapon->Category(), weapon->Item()->id);
}

Models::ShopItemModel* ShopManager::Find(std::string_view itemId) {
  return catalogue_.FindShopEntry(itemId);
}

bool ShopManager::IsUnlocked(std::string_view itemId) const {
  const InventoryManager* inventory = InventoryManager::Instance();
  return inventory != nullptr && inventory->GetQuantity(itemId) > 0;
}

void ShopManager::UnlockItem(std::string_view itemId) {
  if (InventoryManager* inventory = InventoryManager::Instance()) inventory->AddItem(itemId, 1);
  ItemUnlocked.Invoke(std::string(itemId));
}

void ShopManager::SetSelected(Enumerations::ShopItemCategory category, std::string_view itemId) {
  switch (category) {
    case Enumerations::ShopItemCategory::Armor:
      Utilities::CrashlyticsUtility::SetPreviouslySelectedWeapon(PlayerData::SelectedArmor());
      Utilities::CrashlyticsUtility::SetCurrentlySelectedWeapon(itemId);
      PlayerData::SetSelectedArmor(itemId);
      break;
    case Enumerations::ShopItemCategory::SniperGun: {
      Utilities::CrashlyticsUtility::SetPreviouslySelectedWeapon(PlayerData::SelectedGun());
      Utilities::CrashlyticsUtility::SetCurrentlySelectedWeapon(itemId);
      PlayerData::SetSelectedGun(itemId);
      const Models::ShopItemModel* entry = Find(itemId);
      if (const auto* rifle =
              entry != nullptr ? dynamic_cast<const Models::WeaponItem*>(entry->Item()) : nullptr) {
        PlayerData::SetGunStability(rifle->gunStability);
        PlayerData::SetGunDamage(rifle->gunDamege);
        PlayerData::SetGunAmmo(rifle->gunAmmo);
      }
      break;
    }
    default:
      return;
  }
  ItemSelected.Invoke(category, std::string(itemId));
}

}  // namespace Managers
