// The loot-box table: the progress of a won level, the table file's
// problems, and granting a box's items (once, and as one step with its
// collection).

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../FailingStore.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "persistence/InventoryManager.h"
#include "persistence/PlayerData.h"
#include "ui/screens/lootbox/LootBoxManager.h"
#include "ui/screens/shop/ShopManager.h"

namespace {

using Managers::LootBoxManager;
using Managers::LootBoxProgress;
using Managers::PlayerData;

// Checks the loot-box table without any screen: how a level turns into progress towards a box, how
// table text becomes boxes and error lines, and how collecting a box changes the inventory and the
// stored collection. Box and Boxes build tables directly, past the parser. The grant tests run on
// a store that can fail a chosen write, to show that item and collection change together or not at
// all.
std::unique_ptr<Models::LootBoxData> Box(bool weapon, std::int32_t at, std::string reward,
                                         std::string adReward) {
  std::unique_ptr<Models::LootBoxData> box;
  if (weapon) {
    box = std::make_unique<Models::WeaponLootBox>();
  } else {
    box = std::make_unique<Models::ArmorLootBox>();
  }
  // Quantity keeps the type's default, which grants one item; a test that wants more sets it
  // afterwards.
  box->rewardedAt = at;
  box->rewardId = std::move(reward);
  box->adRewardId = std::move(adReward);
  return box;
}

// Kinds alternate, starting with a weapon: {3, 6} gives a weapon box with items 1 and 2 at level
// 3, then an armour box with items 101 and 102 at level 6.
std::vector<std::unique_ptr<Models::LootBoxData>> Boxes(std::initializer_list<std::int32_t> at) {
  std::vector<std::unique_ptr<Models::LootBoxData>> boxes;
  bool weapon = true;
  for (std::int32_t level : at) {
    boxes.push_back(weapon ? Box(true, level, "1", "2") : Box(false, level, "101", "102"));
    weapon = !weapon;
  }
  return boxes;
}

// Progress runs from the previous box's level to the next one's. For the box at 5, winning level 3
// goes from 2/5 to 3/5. For the box at 10 the count starts again after 5, so level 6 goes from 0
// to 1/5 and level 10 from 4/5 to 1. Level 11 lies past the last box and gets no box and no fill.
TEST(LootBoxProgressTest, AWinFillsTheNextBoxAndNothingFollowsTheLast) {
  engine::World world;
  LootBoxManager* manager = LootBoxManager::Instance();
  manager->SetLootBoxes(Boxes({5, 10}));
  // These are borrowed pointers into the manager's table, good only while that table stays in
  // place.
  const Models::LootBoxData* five = manager->LootBoxes()[0].get();
  const Models::LootBoxData* ten = manager->LootBoxes()[1].get();
  struct Case {
    int level;
    float previous, current;
    const Models::LootBoxData* box;
    bool full;
  };
  const Case cases[] = {
      {1, 0.0f, 0.2f, five, false}, {3, 0.4f, 0.6f, five, false}, {5, 0.8f, 1.0f, five, true},
      {6, 0.0f, 0.2f, ten, false},  {10, 0.8f, 1.0f, ten, true},  {11, 0.0f, 0.0f, nullptr, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("level " + std::to_string(c.level));
    const LootBoxProgress p = manager->GetLootBoxProgress(c.level);
    EXPECT_FLOAT_EQ(p.previous, c.previous);
    EXPECT_FLOAT_EQ(p.current, c.current);
    EXPECT_EQ(p.lootBox, c.box);
    EXPECT_EQ(p.Full(), c.full);
  }
  EXPECT_TRUE(manager->HasLootBox(10));
  EXPECT_FALSE(manager->HasLootBox(9));
  // Full allows a small tolerance below 1, so a fraction that rounding leaves just short still
  // counts.
  EXPECT_TRUE(LootBoxProgress::IsFull(0.995f));
  EXPECT_FALSE(LootBoxProgress::IsFull(0.98f));
}

// Each case holds one faulty box, and the message counts boxes from 1. In the two-box cases the
// first is sound, so it is kept while box 2 is dropped.
TEST(LootBoxTableTest, EveryProblemIsListedAndItsBoxLeftOut) {
  struct Case {
    const char* name;
    const char* boxes;
    const char* problem;  // a part of the one error line
    std::size_t kept;
  };
  const Case cases[] = {
      {"the same level twice",
       R"([{"kind":"Weapon","rewardedAt":3,"rewardId":"1","adRewardId":"2"},
           {"kind":"Armor","rewardedAt":3,"rewardId":"101","adRewardId":"102"}])",
       "box 2: a second box full at level 3: it could never be reached", 1},
      {"out of order",
       R"([{"kind":"Weapon","rewardedAt":6,"rewardId":"1","adRewardId":"2"},
           {"kind":"Armor","rewardedAt":3,"rewardId":"101","adRewardId":"102"}])",
       "box 2: rewardedAt 3 comes after a box at level 6", 1},
      {"an unknown kind", R"([{"kind":"Coins","rewardedAt":3,"rewardId":"1","adRewardId":"2"}])",
       "box 1: kind must be", 0},
      {"no ad item", R"([{"kind":"Weapon","rewardedAt":3,"rewardId":"1"}])",
       "box 1: rewardId and adRewardId must be item ids", 0},
      {"level 0", R"([{"kind":"Weapon","rewardedAt":0,"rewardId":"1","adRewardId":"2"}])",
       "box 1: rewardedAt must be a level number of at least 1", 0},
      {"no quantity",
       R"([{"kind":"Weapon","rewardedAt":3,"rewardId":"1","adRewardId":"2","quantity":0}])",
       "box 1: quantity must be at least 1", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Managers::LootBoxTable table =
        Managers::ParseLootBoxTable(std::string(R"({"boxes":)") + c.boxes + "}", "t.json");
    // Stops this test unless there is exactly one error, since the next line reads errors[0].
    ASSERT_EQ(table.errors.size(), 1u);
    EXPECT_NE(table.errors[0].find(std::string("t.json: ") + c.problem), std::string::npos)
        << table.errors[0];
    EXPECT_EQ(table.boxes.size(), c.kept);
  }
  // Valid JSON whose root is not an object with boxes is reported as an error too.
  EXPECT_EQ(Managers::ParseLootBoxTable("[1, 2]", "t.json").errors.size(), 1u);
}

class LootBoxGrantTest : public ::testing::Test {
 protected:
  LootBoxGrantTest() {
    // The store goes in before the managers initialise, so that they start from it, and comes out
    // in the destructor body, before the member itself is destroyed.
    PlayerData::Install(store);
    shop = Managers::ShopManager::Instance();
    shop->LoadCatalogue(SNIPER_SOURCE_DIR "/content/catalogue/catalogue.json");
    inventory = Managers::InventoryManager::Instance();
    inventory->Initialize();
    shop->Initialize();
  }
  ~LootBoxGrantTest() override { PlayerData::Uninstall(); }

  engine::World world;
  TestStores::FailingStore store;
  Managers::ShopManager* shop = nullptr;
  Managers::InventoryManager* inventory = nullptr;
};

TEST_F(LootBoxGrantTest, EachItemIsGrantedOnceAndTheCollectionStored) {
  std::vector<std::string> granted;
  // Granted is shared by all boxes and the listener holds a reference to a local vector, so it
  // must be cleared before the test returns.
  Models::LootBoxData::Granted.Add(
      engine::Callback<std::string>([&](std::string id) { granted.push_back(id); }));
  auto box = Box(true, 3, "1", "2");
  box->quantity = 2;
  EXPECT_TRUE(box->Collect());
  EXPECT_EQ(inventory->GetQuantity("1"), 2);
  EXPECT_EQ(PlayerData::LootBoxCollected(), 3);
  EXPECT_TRUE(box->Collect()) << "an owned item: nothing more, and no failure";
  EXPECT_EQ(inventory->GetQuantity("1"), 2);
  EXPECT_TRUE(box->CollectWithAd());
  EXPECT_EQ(inventory->GetQuantity("2"), 2);
  // One id per item granted, not per copy: quantity 2 is reported once, and the repeated Collect
  // reports nothing.
  EXPECT_EQ(granted, (std::vector<std::string>{"1", "2"}));
  Models::LootBoxData::Granted.Clear();
}

TEST_F(LootBoxGrantTest, OnlyAnArmourBoxComplainsOfAnItemTheShopDoesNotSell) {
  engine::LogCapture log;
  EXPECT_TRUE(Box(true, 3, "rifle-x", "2")->Collect());
  EXPECT_TRUE(log.Lines().empty());
  EXPECT_TRUE(Box(false, 6, "vest-x", "102")->Collect());
  ASSERT_EQ(log.Lines().size(), 1u);
  EXPECT_NE(log.Lines()[0].text.find(
                "Item with id \"vest-x\" cannot be selected because it is not a shop item!"),
            std::string::npos);
  EXPECT_EQ(inventory->GetQuantity("rifle-x"), 1);
  EXPECT_EQ(inventory->GetQuantity("vest-x"), 1) << "the item is still added";
}

TEST_F(LootBoxGrantTest, AFailedWriteKeepsItemAndCollectionAsTheyWereAndTheBoxIsOwed) {
  LootBoxManager* manager = LootBoxManager::Instance();
  manager->SetLootBoxes(Boxes({3, 6}));
  Models::LootBoxData* three = manager->LootBoxes()[0].get();
  engine::LogCapture quiet;
  // The grant writes the inventory first, then the collection: fail either.
  for (int failing : {1, 2}) {
    SCOPED_TRACE("write " + std::to_string(failing) + " fails");
    // Picks the failing write relative to those already made: after 10 writes, 1 fails the 11th
    // and 2 the 12th. In the second round the inventory has already been written when the
    // collection fails, so that write must be undone.
    store.failing = store.writes + failing;
    EXPECT_EQ(manager->OwedLootBox(3), three);
    EXPECT_FALSE(three->Collect());
    EXPECT_EQ(inventory->GetQuantity("1"), 0);
    // Reads the inner store directly to check what was really kept, not just what is in memory.
    // The quotes in the search keep an id such as 101 from matching.
    EXPECT_EQ(store.inner.GetString("Inventory", "").find("\"1\""), std::string::npos);
    EXPECT_EQ(PlayerData::LootBoxCollected(), 0);
    EXPECT_EQ(manager->OwedLootBox(4), three) << "offered again at the next win";
  }
  store.failing = 0;
  EXPECT_TRUE(three->Collect());
  EXPECT_EQ(inventory->GetQuantity("1"), 1);
  // Once collected, the box at 3 is no longer owed at level 4, where the failed attempts had left
  // it due.
  EXPECT_EQ(manager->OwedLootBox(4), nullptr);
  EXPECT_EQ(manager->OwedLootBox(5), nullptr) << "box 6 is not full yet";
}

}  // namespace
