/*
 * Checks the player's inventory: an ordered list of item ids and quantities held in memory and
 * written as compact JSON to the "Inventory" preference when it changes. Initialize() loads the
 * stored text and is expected before any change, though an early change must not lose what is
 * stored. Text that cannot be read leaves the list empty and is copied to "Inventory.corrupt". The
 * tests put text in through PlayerData and look at the raw store, so both sides of the path are
 * covered. The last test checks plain lookups of item data and item settings.
 */
#include <gtest/gtest.h>

#include "engine/core/SafeInt.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/prefs/MemoryPreferenceStore.h"
#include "persistence/InventoryManager.h"
#include "persistence/ItemManager.h"
#include "persistence/PlayerData.h"
#include "catalogue/ArmorItem.h"
#include "catalogue/WeaponItem.h"

namespace Managers {
namespace {

class InventoryManagerTest : public ::testing::Test {
 protected:
  void SetUp() override { PlayerData::Install(store); }
  // PlayerData is static and outlives each test, so it has to let go of the store before the
  // fixture destroys it.
  void TearDown() override { PlayerData::Uninstall(); }

  InventoryManager& Inventory() { return *InventoryManager::Instance(); }

  engine::MemoryPreferenceStore store;
  engine::World world;
};

// Comparing the whole text pins the field order, the absence of spaces and that new items go to
// the end.
TEST_F(InventoryManagerTest, StoresTheExactCompactText) {
  Inventory().Initialize();
  Inventory().AddItem("0", 1);
  EXPECT_EQ(store.GetString("Inventory"), R"({"list":[{"itemId":"0","quantity":1}]})");
  Inventory().AddItem("100", 3);
  EXPECT_EQ(store.GetString("Inventory"),
            R"({"list":[{"itemId":"0","quantity":1},{"itemId":"100","quantity":3}]})");
  // Text is escaped as JSON; UTF-8 is kept as it is.
  Inventory().AddItem("a\"b\\c\x01 \xC3\xA9", -2);
  EXPECT_EQ(store.GetString("Inventory"),
            "{\"list\":[{\"itemId\":\"0\",\"quantity\":1},{\"itemId\":\"100\",\"quantity\":3},"
            "{\"itemId\":\"a\\\"b\\\\c\\u0001 \xC3\xA9\",\"quantity\":-2}]}");
}

TEST_F(InventoryManagerTest, AddAndRemoveFollowTheFirstEntry) {
  Inventory().Initialize();
  Inventory().AddItem("0", 1);
  Inventory().AddItem("0", 1);
  ASSERT_EQ(Inventory().Inventory().size(), 1u);
  EXPECT_EQ(Inventory().GetQuantity("0"), 2);

  // RemoveItem returns what it really took: asked for 5 with 2 held, it gives 2 and drops the
  // entry instead of going negative. A partial removal, as with item 7 below, keeps the entry.
  EXPECT_EQ(Inventory().RemoveItem("0", 5), 2);
  EXPECT_TRUE(Inventory().Inventory().empty());
  EXPECT_EQ(store.GetString("Inventory"), PlayerData::Inventory());
  EXPECT_EQ(store.GetString("Inventory"), R"({"list":[]})");

  Inventory().AddItem("7", 5);
  EXPECT_EQ(Inventory().RemoveItem("7", 2), 2);
  EXPECT_EQ(Inventory().GetQuantity("7"), 3);
  EXPECT_EQ(store.GetString("Inventory"), R"({"list":[{"itemId":"7","quantity":3}]})");

  // Quantities saturate rather than wrap.
  Inventory().AddItem("7", engine::kInt32Max);
  // 3 + 2147483647 does not fit in 32 bits, so the sum stops at the maximum.
  EXPECT_EQ(Inventory().GetQuantity("7"), engine::kInt32Max);
}

TEST_F(InventoryManagerTest, NoOpsStoreNothing) {
  Inventory().Initialize();
  Inventory().AddItem("0", 0);
  // HasKey is asked because reading the text would give the default empty list whether or not
  // something had been written.
  EXPECT_FALSE(store.HasKey("Inventory"));
  EXPECT_EQ(Inventory().RemoveItem("missing", 3), 0);
  EXPECT_FALSE(store.HasKey("Inventory"));

  PlayerData::SetInventory(R"({"list":[{"itemId":"0","quantity":1}]})");
  Inventory().Initialize();
  Inventory().AddItem("0", 0);
  EXPECT_EQ(store.GetString("Inventory"), R"({"list":[{"itemId":"0","quantity":1}]})");
}

TEST_F(InventoryManagerTest, InitializeReadsTheStoredListInOrder) {
  // Empty before Initialize, whatever is stored.
  PlayerData::SetInventory(
      R"({"list": [ {"quantity": 2, "itemId": "100"}, {"itemId":"0","quantity":1,"extra":true} ]})");
  EXPECT_EQ(Inventory().GetQuantity("100"), 0);

  Inventory().Initialize();
  // The order is that of the stored list, not sorted by id. Spaces, swapped fields and the unknown
  // field "extra" do not disturb the reading.
  const std::vector<Models::InventoryEntry> expected = {{"100", 2}, {"0", 1}};
  EXPECT_EQ(Inventory().Inventory(), expected);
  EXPECT_EQ(Inventory().GetQuantity("100"), 2);
  EXPECT_EQ(Inventory().GetQuantity("none"), 0);
}

TEST_F(InventoryManagerTest, AChangeBeforeInitializeKeepsTheStoredItems) {
  PlayerData::SetInventory(R"({"list":[{"itemId":"0","quantity":1}]})");
  engine::LogCapture capture;
  // The stored list has to be loaded before this item is added; otherwise the write would replace
  // item 0 with a list holding only item 100.
  Inventory().AddItem("100", 1);
  EXPECT_TRUE(capture.Contains(engine::LogLevel::Warning, "Changed before Initialize()"));
  EXPECT_EQ(store.GetString("Inventory"),
            R"({"list":[{"itemId":"0","quantity":1},{"itemId":"100","quantity":1}]})");
}

TEST_F(InventoryManagerTest, AnUnreadableTextIsKeptAsideAndTheGameStartsEmpty) {
  // The texts fail at different depths: broken syntax, a wrong outer type, a missing or mistyped
  // list, entries with missing or mistyped fields, and quantities that are fractions or beyond 32
  // bits.
  const char* bad[] = {
      "",
      "{\"list\":[",
      "[]",
      R"({"items":[]})",
      R"({"list":{}})",
      R"({"list":[1]})",
      R"({"list":[{"itemId":0,"quantity":1}]})",
      R"({"list":[{"itemId":"0"}]})",
      R"({"list":[{"itemId":"0","quantity":1.5}]})",
      R"({"list":[{"itemId":"0","quantity":"1"}]})",
      R"({"list":[{"itemId":"0","quantity":3000000000}]})",
      R"({"list":[{"itemId":"0","quantity":-3000000000}]})",
  };
  Inventory().Initialize();
  for (const char* text : bad) {
    SCOPED_TRACE(text);
    Inventory().AddItem("stale", 1);  // must not survive the failed read
    // This must come after AddItem, which writes a good list of its own to the same key and would
    // overwrite the bad text.
    PlayerData::SetInventory(text);
    // An earlier kept copy is planted to show that the newest unreadable text replaces it.
    PlayerData::SetCorruptInventory("older");
    // Capturing starts after the setup, so the single error counted below comes from Initialize().
    engine::LogCapture capture;
    Inventory().Initialize();
    EXPECT_EQ(capture.Count(engine::LogLevel::Error), 1u);
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Error, "\"Inventory.corrupt\""));
    EXPECT_TRUE(Inventory().Inventory().empty());
    EXPECT_EQ(store.GetString("Inventory.corrupt"), text);
    EXPECT_EQ(store.GetString("Inventory"), text);  // left as it was
  }

  // The next change writes a good list; the kept copy stays.
  PlayerData::SetInventory("{oops");
  Inventory().Initialize();
  Inventory().AddItem("0", 1);
  EXPECT_EQ(store.GetString("Inventory"), R"({"list":[{"itemId":"0","quantity":1}]})");
  EXPECT_EQ(store.GetString("Inventory.corrupt"), "{oops");
  Inventory().Initialize();
  EXPECT_EQ(Inventory().GetQuantity("0"), 1);
}

TEST_F(InventoryManagerTest, LooksItemsAndSettingsUp) {
  Models::WeaponItem rifle;
  rifle.id = "0";
  // The table holds a pointer to the caller's item, and the lookup returns that same pointer, so
  // the item has to outlive its use.
  Inventory().items.emplace("0", &rifle);
  EXPECT_EQ(Inventory().GetItemData("0"), &rifle);
  EXPECT_EQ(Inventory().GetItemData("1"), nullptr);

  ItemManager& items = *ItemManager::Instance();
  // A type without settings gives null, both here before any are added and for SniperGun at the
  // end, so callers must check.
  EXPECT_EQ(items.GetItemSettings(Enumerations::ItemType::Armor), nullptr);
  items.itemSettings[Enumerations::ItemType::Armor] = Models::ItemSettings{"0", "100", 4.0f};
  const Models::ItemSettings* settings = items.GetItemSettings(Enumerations::ItemType::Armor);
  ASSERT_NE(settings, nullptr);
  EXPECT_EQ(settings->defaultArmorId, "100");
  EXPECT_EQ(items.GetItemSettings(Enumerations::ItemType::SniperGun), nullptr);
}

}  // namespace
}  // namespace Managers
