#pragma once
// ShopItemModel: one entry of the shop, pricing one catalogue item.
//
// The entry refers to its item (owned by the Catalogue, which outlives the
// entry's users). `rewardAdCount` and `showLevelId` change at run time in
// memory only: every launch starts from the content values.

#include <cstdint>
#include <string>

#include "catalogue/ItemData.h"
#include "catalogue/ShopItemCategory.h"

namespace Models {

class ShopItemModel {
 public:
  // The entry as the catalogue file writes it: the item by id ("item", also
  // the entry's key; required), the price, the ads watched, the level that
  // reveals it and the shop page ("category", required).
  struct Entry {
    std::string item;
    std::int32_t cost = 0;
    std::int32_t rewardAdCount = 0;
    std::int32_t showLevelId = 0;
    Enumerations::ShopItemCategory category = Enumerations::ShopItemCategory::SniperGun;

    static void Describe(engine::RecordType<Entry>& type);
  };

  ShopItemModel() = default;
  explicit ShopItemModel(ItemData* item) : item_(item) {}
  ShopItemModel(ItemData* item, std::int32_t cost, std::int32_t rewardAdCount,
                std::int32_t showLevel, Enumerations::ShopItemCategory category)
      : showLevelId(showLevel),
        item_(item),
        cost_(cost),
        rewardAdCount_(rewardAdCount),
        category_(category) {}

  // The item sold; null only for a default-made entry.
  ItemData* Item() const { return item_; }
  // Price in coins.
  std::int32_t Cost() const { return cost_; }
  // Rewarded ads already watched towards the item's rewardValue.
  std::int32_t RewardAdCount() const { return rewardAdCount_; }
  void SetRewardAdCount(std::int32_t count) { rewardAdCount_ = count; }
  std::int32_t ShowLevelId() const { return showLevelId; }
  void SetShowLevelId(std::int32_t level) { showLevelId = level; }
  Enumerations::ShopItemCategory Category() const { return category_; }

  // The entry is revealed once LastPlayedLevel reaches this; set to 0 once a
  // revealed entry's stats have been shown.
  std::int32_t showLevelId = 0;

 private:
  ItemData* item_ = nullptr;
  std::int32_t cost_ = 0;
  std::int32_t rewardAdCount_ = 0;
  Enumerations::ShopItemCategory category_ = Enumerations::ShopItemCategory::SniperGun;
};

}  // namespace Models
