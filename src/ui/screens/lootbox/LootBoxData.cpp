/*
 * Grants a box's item through one shared path for both the plain and the ad reward. Grant writes
 * the item, and for Collect the collected mark, as one store step; only when that holds does it
 * run the kind's AfterGrant and tell the listeners.
 */
#include "ui/screens/lootbox/LootBoxData.h"

#include "core/EngineExtensions.h"
#include "persistence/InventoryManager.h"
#include "persistence/PlayerData.h"
#include "ui/screens/shop/ShopManager.h"

namespace Models {
namespace {

Models::ShopItemModel* ShopEntry(const std::string& itemId) {
  Managers::ShopManager* shop = Managers::ShopManager::Instance();
  return shop != nullptr ? shop->Find(itemId) : nullptr;
}

}  // namespace

bool LootBoxData::Collect() {
  return Grant(rewardId, true);
}

bool LootBoxData::CollectWithAd() {
  return Grant(adRewardId, false);
}

bool LootBoxData::Grant(const std::string& itemId, bool alsoMarkCollected) {
  Managers::InventoryManager* inventory = Managers::InventoryManager::Instance();
  // A missing inventory counts as owned, which also keeps the AddItem call below off a null
  // pointer.
  const bool owned = inventory == nullptr || inventory->GetQuantity(itemId) > 0;
  const std::int32_t level = rewardedAt;
  const bool stored = Managers::PlayerData::WriteTogether([&] {
    // Answering false here makes the whole step fail, so the mark is not tried after a refused
    // item.
    if (!owned && !inventory->AddItem(itemId, quantity)) return false;
    return !alsoMarkCollected || Managers::PlayerData::SetLootBoxCollected(level);
  });
  if (!stored) {
    // Both writes were undone: the list in memory follows the store back.
    if (inventory != nullptr) inventory->Initialize();
    Extensions::EngineExtensions::LogError(
        "LootBox", "The loot box item \"" + itemId + "\" could not be stored; it is still owed.");
    return false;
  }
  // An item already owned is not announced again, yet the call still answers true and Collect has
  // marked the box.
  if (!owned) {
    AfterGrant(itemId);
    Managers::ShopManager::ItemUnlocked.Invoke(itemId);
    Granted.Invoke(itemId);
  }
  return true;
}

void WeaponLootBox::AfterGrant(const std::string& itemId) const {
  (void)ShopEntry(itemId);
}

void ArmorLootBox::AfterGrant(const std::string& itemId) const {
  if (ShopEntry(itemId) != nullptr) return;
  Extensions::EngineExtensions::LogError(
      "ArmorLootBox",
      "Item with id \"" + itemId + "\" cannot be selected because it is not a shop item!");
}

}  // namespace Models
