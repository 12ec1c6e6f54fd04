#pragma once
// One entry of the loot-box table: the box that is full at level
// `rewardedAt`, the item it grants (`rewardId`) and the better item offered
// for a rewarded ad (`adRewardId`, also the item the screen shows), in
// `quantity`.
//
// Granting an item id: when the inventory already holds some of it nothing
// is added; otherwise `quantity` of it is added and it is looked up in the
// shop's catalogue (an armour box logs an error line for an id the shop does
// not sell; the item is still added).
//
// Collect() grants `rewardId` and stores that this box was collected
// (PlayerData::LootBoxCollected) as one step of the preference store: when
// either write fails both are undone, the inventory is reloaded from the
// store and Collect answers false, so the box is still owed. CollectWithAd()
// grants `adRewardId`; false when its write failed. Main thread only.

#include <cstdint>
#include <string>

#include "engine/core/Callback.h"

namespace Models {

class LootBoxData {
 public:
  virtual ~LootBoxData() = default;

  // Class-wide: (itemId) after an item of a box was added and stored.
  static inline engine::CallbackList<std::string> Granted;

  std::string adRewardId;
  std::string rewardId;
  std::int32_t rewardedAt = 0;
  std::int32_t quantity = 1;

  virtual bool Collect();
  virtual bool CollectWithAd();

 protected:
  LootBoxData() = default;
  LootBoxData(const LootBoxData&) = default;
  LootBoxData& operator=(const LootBoxData&) = default;

  // What a kind does once `itemId` has been added: look it up in the shop.
  virtual void AfterGrant(const std::string& itemId) const = 0;

 private:
  // Adds the item unless owned; `alsoMarkCollected` stores the collection in
  // the same step. False when the store refused.
  bool Grant(const std::string& itemId, bool alsoMarkCollected);
};

// The item is a sniper rifle.
class WeaponLootBox final : public LootBoxData {
 protected:
  void AfterGrant(const std::string& itemId) const override;
};

// The item is an armour.
class ArmorLootBox final : public LootBoxData {
 protected:
  void AfterGrant(const std::string& itemId) const override;
};

}  // namespace Models
