/*
 * Exercises the shop manager together with the stored player data and the inventory, without any
 * screen. One fixture loads the shipped catalogue to test the first launch, armour selection and a
 * missing default; the other parses a small inline catalogue to test purchases, search order, cost
 * checks and lookups. Both install a preference store before anything else, because coins,
 * selections and inventory are read back through PlayerData. The shop manager, the inventory and
 * the event lists are reached statically, so a test that adds a listener has to take it off before
 * its locals go away.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/prefs/MemoryPreferenceStore.h"
#include "persistence/InventoryManager.h"
#include "persistence/ItemManager.h"
#include "persistence/PlayerData.h"
#include "ui/screens/shop/ShopManager.h"
#include "../FailingStore.h"

namespace {

using Managers::PlayerData;
using Managers::ShopManager;

class ShopManagerTest : public ::testing::Test {
 protected:
  // The order matters: the store goes in before the first PlayerData write, and the catalogue is
  // loaded before the inventory is initialised. Initialize on the shop is left to each test, so a
  // test can still change the defaults or attach listeners first.
  ShopManagerTest() {
    PlayerData::Install(store);
    PlayerData::SetSelectedGun("");
    shop = ShopManager::Instance();
    shop->LoadCatalogue(SNIPER_SOURCE_DIR "/content/catalogue/catalogue.json");
    Managers::InventoryManager::Instance()->Initialize();
  }
  ~ShopManagerTest() override { PlayerData::Uninstall(); }

  // Members are destroyed after the destructor body and in reverse order, so PlayerData is
  // uninstalled while the store still exists, and the world goes last.
  engine::World world;
  engine::MemoryPreferenceStore store;
  ShopManager* shop = nullptr;
};

TEST_F(ShopManagerTest, TheFirstLaunchGrantsAndSelectsTheDefaultsOnce) {
  std::vector<std::string> selected;
  // The callback holds a reference to the local vector while the event list is static. Without the
  // Clear at the end of the test, a later selection would write into a vector that no longer
  // exists.
  ShopManager::ItemSelected.Add(engine::Callback<Enumerations::ShopItemCategory, std::string>(
      [&](Enumerations::ShopItemCategory, std::string id) { selected.push_back(id); }));
  shop->Initialize();
  auto* inventory = Managers::InventoryManager::Instance();
  EXPECT_EQ(inventory->GetQuantity("0"), 1);
  EXPECT_EQ(inventory->GetQuantity("100"), 1);
  EXPECT_EQ(PlayerData::SelectedGun(), "0");
  EXPECT_EQ(PlayerData::GunDamage(), 70);
  EXPECT_EQ(PlayerData::GunAmmo(), 6);
  // Armour "100" was granted too, yet only the rifle is announced, so a single entry is expected.
  EXPECT_EQ(selected, (std::vector<std::string>{"0"}));
  // Lower bounds, so the shipped catalogue can gain items without breaking this test.
  EXPECT_GE(shop->WeaponItemList().size(), 8u);
  EXPECT_GE(shop->ArmorItemList().size(), 5u);

  shop->Initialize();
  EXPECT_EQ(inventory->GetQuantity("0"), 1) << "a second launch grants nothing";
  EXPECT_EQ(selected.size(), 1u);
  ShopManager::ItemSelected.Clear();
}

TEST_F(ShopManagerTest, SelectingArmourStoresOnlyTheArmour) {
  shop->Initialize();
  // A marker value: selecting a rifle stores its own damage (70 for "0"), so a 1 that survives
  // shows the armour path left the rifle stats alone.
  PlayerData::SetGunDamage(1);
  shop->SetSelected(Enumerations::ShopItemCategory::Armor, "100");
  EXPECT_EQ(PlayerData::SelectedArmor(), "100");
  EXPECT_EQ(PlayerData::GunDamage(), 1);
  // Unlocking adds one more even when the item is already owned: Initialize granted the first
  // "100", so the count goes from 1 to 2.
  shop->UnlockItem("100");
  EXPECT_EQ(Managers::InventoryManager::Instance()->GetQuantity("100"), 2);
  EXPECT_TRUE(shop->IsUnlocked("100"));
  EXPECT_EQ(shop->Find("missing"), nullptr);
}

TEST_F(ShopManagerTest, AMissingDefaultGrantsNothing) {
  // Set after the catalogue is loaded and before Initialize, which is where the default is looked
  // up.
  shop->defaultWeaponId = "missing";
  engine::LogCapture log;
  shop->Initialize();
  // An ASSERT, because the next line indexes the first entry.
  ASSERT_EQ(log.Lines().size(), 1u);
  EXPECT_NE(log.Lines()[0].text.find("[Shop Manager] Default item is invalid!"), std::string::npos);
  EXPECT_EQ(Managers::InventoryManager::Instance()->GetQuantity("0"), 0);
}

}  // namespace

namespace {

// Three rifles and two armours; rifle "2" is shown from level 5.
constexpr const char* kSmallCatalogue = R"({
  "items": [
    {"kind": "WeaponItem", "id": "0", "gunStability": 2.0, "gunDamege": 70, "gunAmmo": 6},
    {"kind": "WeaponItem", "id": "1", "gunStability": 1.5, "gunDamege": 90, "gunAmmo": 5},
    {"kind": "WeaponItem", "id": "2", "gunStability": 1.0, "gunDamege": 120, "gunAmmo": 4},
    {"kind": "ArmorItem", "id": "100"},
    {"kind": "ArmorItem", "id": "101"}
  ],
  "shopEntries": [
    {"item": "0", "cost": 0, "category": "SniperGun"},
    {"item": "2", "cost": 900, "showLevelId": 5, "category": "SniperGun"},
    {"item": "1", "cost": 120, "category": "SniperGun"},
    {"item": "100", "cost": 0, "category": "Armor"},
    {"item": "101", "cost": 300, "category": "Armor"}
  ],
  "itemSettings": [
    {"itemType": "SniperGun", "defaultWeaponId": "0", "defaultArmorId": "100"},
    {"itemType": "Armor", "defaultWeaponId": "0", "defaultArmorId": "100"}
  ]
})";

using TestStores::FailingStore;

// Runs Initialize in the constructor, so each test starts with the defaults already granted and
// rifle "0" selected. The store counts its writes and can be told to fail a chosen one.
class ShopPurchase : public ::testing::Test {
 protected:
  ShopPurchase() {
    PlayerData::Install(store);
    shop = ShopManager::Instance();
    shop->SetCatalogue(Models::Catalogue::Parse(kSmallCatalogue, "small.json"));
    inventory = Managers::InventoryManager::Instance();
    inventory->Initialize();
    shop->Initialize();
  }
  ~ShopPurchase() override { PlayerData::Uninstall(); }

  engine::World world;
  FailingStore store;
  ShopManager* shop = nullptr;
  Managers::InventoryManager* inventory = nullptr;
};

TEST_F(ShopPurchase, BuyingTakesExactlyTheCostOrNothing) {
  struct Case {
    const char* id;
    std::int32_t coins;
    bool bought;
    std::int32_t coinsAfter;
    bool knownEntry;
  };
  const Case cases[] = {
      {"1", 120, true, 0, true},        // the whole balance
      {"1", 119, false, 119, true},     // one coin short
      {"9", 5000, false, 5000, false},  // not in the catalogue
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id + std::string(" with ") + std::to_string(c.coins));
    // Clears what an earlier row bought. Without it, rifle "1" from the first row would still be
    // owned in the second, where IsUnlocked must be false.
    inventory->RemoveItem(c.id, 100);
    PlayerData::SetCoin(c.coins);
    auto [bought, entry] = shop->BuyItem(c.id);
    EXPECT_EQ(bought, c.bought);
    // The entry is returned even when the purchase is refused: 119 coins against a cost of 120
    // gives false with a non-null entry, while the unknown "9" gives false with null.
    EXPECT_EQ(entry != nullptr, c.knownEntry);
    EXPECT_EQ(PlayerData::Coin(), c.coinsAfter);
    EXPECT_EQ(shop->IsUnlocked(c.id), c.bought);
  }
}

TEST_F(ShopPurchase, AFailingSecondWriteLeavesCoinsAndInventoryAsTheyWere) {
  PlayerData::SetCoin(500);
  inventory->AddItem("retired-rifle", 1);  // an id this catalogue does not know
  // A snapshot of the stored text, so the comparison after the failure also covers ids the
  // catalogue cannot resolve.
  const std::string storedBefore = PlayerData::Inventory();
  std::vector<std::pair<std::int32_t, std::int32_t>> coinEvents;
  // Kept in a named variable because Remove at the end needs the same callback that was added.
  const engine::Callback<std::int32_t, std::int32_t> onCoins(
      [&](std::int32_t from, std::int32_t to) { coinEvents.emplace_back(from, to); });
  PlayerData::CoinChanged().Add(onCoins);
  std::vector<std::string> unlocked;
  ShopManager::ItemUnlocked.Add(
      engine::Callback<std::string>([&](std::string id) { unlocked.push_back(id); }));

  // The purchase writes the coins first, then the inventory: fail the second.
  store.failing = store.writes + 2;
  engine::LogCapture log;
  auto [bought, entry] = shop->BuyItem("1");
  EXPECT_FALSE(bought);
  EXPECT_NE(entry, nullptr);
  EXPECT_EQ(PlayerData::Coin(), 500);
  EXPECT_EQ(PlayerData::Inventory(), storedBefore);
  EXPECT_EQ(inventory->GetQuantity("1"), 0);
  EXPECT_EQ(inventory->GetQuantity("retired-rifle"), 1);
  EXPECT_TRUE(unlocked.empty());
  ASSERT_FALSE(coinEvents.empty());
  // Rifle "1" costs 120, so the coins drop from 500 to 380 before the inventory write fails. The
  // rollback is then announced as its own change, from 380 to 500, and listeners showing the
  // balance end on the right figure.
  EXPECT_EQ(coinEvents.back(), std::make_pair(380, 500))
      << "listeners are told the coins came back";
  ASSERT_FALSE(log.Lines().empty());

  // With the store well again the same purchase goes through, keeping the
  // unknown id.
  store.failing = 0;
  EXPECT_TRUE(shop->BuyItem("1").first);
  EXPECT_EQ(PlayerData::Coin(), 380);
  EXPECT_EQ(inventory->GetQuantity("1"), 1);
  EXPECT_EQ(inventory->GetQuantity("retired-rifle"), 1);
  // One entry across both attempts: the failed purchase announced no unlock.
  EXPECT_EQ(unlocked, (std::vector<std::string>{"1"}));
  ShopManager::ItemUnlocked.Clear();
  PlayerData::CoinChanged().Remove(onCoins);
}

TEST_F(ShopPurchase, SearchListsRiflesThenArmoursStablyByShowLevel) {
  std::vector<std::string> ids;
  for (const Models::ShopItemModel* e : shop->Search()) ids.push_back(e->Item()->id);
  // Catalogue order is 0, 2, 1, 100, 101. Sorting by show level moves "2" (level 5) behind
  // everything, armours included, and the stable sort keeps the rest in their order with rifles
  // first.
  EXPECT_EQ(ids, (std::vector<std::string>{"0", "1", "100", "101", "2"}));

  ids.clear();
  for (const Models::ShopItemModel* e : shop->Search([](const Models::ShopItemModel& e) {
         return e.Category() == Enumerations::ShopItemCategory::Armor;
       })) {
    ids.push_back(e->Item()->id);
  }
  EXPECT_EQ(ids, (std::vector<std::string>{"100", "101"}));
}

TEST_F(ShopPurchase, CoveringTheCostNeedsTheItemRevealed) {
  PlayerData::SetCoin(5000);
  EXPECT_FALSE(shop->CanCoverCost("1")) << "not revealed after Initialize";
  // Flipping this flag is enough to turn the answer for the same 5000 coins from false to true;
  // the cost of 120 is then compared, so 100 coins fail again.
  shop->Find("1")->Item()->consumable = true;
  EXPECT_TRUE(shop->CanCoverCost("1"));
  PlayerData::SetCoin(100);
  EXPECT_FALSE(shop->CanCoverCost("1"));
  EXPECT_FALSE(shop->CanCoverCost("missing"));
}

TEST_F(ShopPurchase, TheSelectedItemIsLookedUpPerCategory) {
  ASSERT_NE(shop->GetSelectedItem(Enumerations::ShopItemCategory::SniperGun), nullptr);
  EXPECT_EQ(shop->GetSelectedItem(Enumerations::ShopItemCategory::SniperGun)->Item()->id, "0");
  // An id the catalogue lacks: the lookup gives null instead of falling back to the default
  // armour, and "100" no longer counts as selected.
  PlayerData::SetSelectedArmor("999");
  EXPECT_EQ(shop->GetSelectedItem(Enumerations::ShopItemCategory::Armor), nullptr);
  EXPECT_TRUE(shop->IsSelected(Enumerations::ShopItemCategory::SniperGun, "0"));
  EXPECT_FALSE(shop->IsSelected(Enumerations::ShopItemCategory::Armor, "100"));
  // Looks the item up by id alone; "2" is neither selected nor owned here.
  EXPECT_EQ(shop->GetSelectedPreview("2"), shop->Find("2")->Item());
  EXPECT_EQ(shop->GetSelectedPreview("999"), nullptr);
  // The item settings reach the item manager for the level set-up's repair.
  const Models::ItemSettings* settings =
      Managers::ItemManager::Instance()->GetItemSettings(Enumerations::ItemType::SniperGun);
  ASSERT_NE(settings, nullptr);
  EXPECT_EQ(settings->defaultWeaponId, "0");
}

}  // namespace
