#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/prefs/MemoryPreferenceStore.h"
#include "persistence/InventoryManager.h"
#include "persistence/PlayerData.h"
#include "ui/screens/shop/ShopManager.h"

namespace {

using Managers::PlayerData;
using Managers::ShopManager;

class ShopManagerTest : public ::testing::Test {
 protected:
  ShopManagerTest() {
    PlayerData::Install(store);
    PlayerData::SetSelectedGun("");
    shop = ShopManager::Instance();
    shop->LoadCatalogue(SNIPER_SOURCE_DIR "/content/catalogue/catalogue.json");
    Managers::InventoryManager::Instance()->Initialize();
  }
  ~ShopManagerTest() override { PlayerData::Uninstall(); }

  engine::World world;
  engine::MemoryPreferenceStore store;
  ShopManager* shop = nullptr;
};

TEST_F(ShopManagerTest, TheFirstLaunchGrantsAndSelectsTheDefaultsOnce) {
  std::vector<std::string> selected;
  ShopManager::ItemSelected.Add(engine::Callback<Enumerations::ShopItemCategory, std::string>(
      [&](Enumerations::ShopItemCategory, std::string id) { selected.push_back(id); }));
  shop->Initialize();
  auto* inventory = Managers::InventoryManager::Instance();
  EXPECT_EQ(inventory->GetQuantity("0"), 1);
  EXPECT_EQ(inventory->GetQuantity("100"), 1);
  EXPECT_EQ(PlayerData::SelectedGun(), "0");
  EXPECT_EQ(PlayerData::GunDamage(), 70);
  EXPECT_EQ(PlayerData::GunAmmo(), 6);
  EXPECT_EQ(selected, (std::vector<std::string>{"0"}));
  EXPECT_EQ(shop->WeaponItemList().size(), 1u);
  EXPECT_EQ(shop->ArmorItemList().size(), 1u);

  shop->Initialize();
  EXPECT_EQ(inventory->GetQuantity("0"), 1) << "a second launch grants nothing";
  EXPECT_EQ(selected.size(), 1u);
  ShopManager::ItemSelected.Clear();
}

TEST_F(ShopManagerTest, SelectingArmourStoresOnlyTheArmour) {
  shop->Initialize();
  PlayerData::SetGunDamage(1);
  shop->SetSelected(Enumerations::ShopItemCategory::Armor, "100");
  EXPECT_EQ(PlayerData::SelectedArmor(), "100");
  EXPECT_EQ(PlayerData::GunDamage(), 1);
  shop->UnlockItem("100");
  EXPECT_EQ(Managers::InventoryManager::Instance()->GetQuantity("100"), 2);
  EXPECT_TRUE(shop->IsUnlocked("100"));
  EXPECT_EQ(shop->Find("missing"), nullptr);
}

TEST_F(ShopManagerTest, AMissingDefaultGrantsNothing) {
  shop->defaultWeaponId = "missing";
  engine::LogCapture log;
  shop->Initialize();
  ASSERT_EQ(log.Lines().size(), 1u);
  EXPECT_NE(log.Lines()[0].text.find("[Shop Manager] Default item is invalid!"), std::string::npos);
  EXPECT_EQ(Managers::InventoryManager::Instance()->GetQuantity("0"), 0);
}

}  // namespace
