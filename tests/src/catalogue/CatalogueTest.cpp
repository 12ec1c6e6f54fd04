#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "catalogue/ArmorItem.h"
#include "catalogue/Catalogue.h"
#include "catalogue/WeaponItem.h"
#include "engine/log/Log.h"

namespace Models {
namespace {

using Enumerations::ItemType;
using Enumerations::ShopItemCategory;

TEST(Catalogue, TheShippedCatalogueLoadsWithTheDefaults) {
  engine::LogCapture capture;
  Catalogue catalogue = Catalogue::Load(SNIPER_SOURCE_DIR "/content/catalogue/catalogue.json");
  EXPECT_TRUE(catalogue.Ok()) << ::testing::PrintToString(catalogue.Errors());
  EXPECT_EQ(capture.Lines().size(), 0u);

  // The default rifle matches the stats the player data starts with.
  auto* rifle = dynamic_cast<WeaponItem*>(catalogue.FindItem("0"));
  ASSERT_NE(rifle, nullptr);
  EXPECT_EQ(rifle->gunDamege, 70);
  EXPECT_EQ(rifle->gunStability, 2.0f);
  EXPECT_EQ(rifle->gunAmmo, 6);
  EXPECT_EQ(rifle->levelVision, Enumerations::Visions::Default);
  EXPECT_FALSE(rifle->weaponScope.empty());
  EXPECT_NE(dynamic_cast<ArmorItem*>(catalogue.FindItem("100")), nullptr);

  ASSERT_FALSE(catalogue.ShopEntries().empty());
  EXPECT_EQ(catalogue.ShopEntries()[0].first, "0");
  EXPECT_EQ(catalogue.ShopEntries()[0].second.Item(), rifle);
  EXPECT_EQ(catalogue.ShopEntries()[0].second.Category(), ShopItemCategory::SniperGun);

  // A catalogue worth browsing: eight rifles, each with a scope of its own
  // and some stronger than the default, and five armours, each a look.
  std::set<std::string> scopes, looks;
  int rifles = 0, armours = 0, stronger = 0;
  for (const auto& [id, entry] : catalogue.ShopEntries()) {
    if (const auto* r = dynamic_cast<const WeaponItem*>(entry.Item())) {
      ++rifles;
      scopes.insert(r->weaponScope);
      if (r->gunDamege > rifle->gunDamege) ++stronger;
    } else {
      ++armours;
      looks.insert(entry.Item()->uniformColor + entry.Item()->gearColor);
    }
  }
  EXPECT_GE(rifles, 8);
  EXPECT_EQ(scopes.size(), static_cast<std::size_t>(rifles));
  EXPECT_GE(stronger, 1);
  EXPECT_GE(armours, 5);
  EXPECT_EQ(looks.size(), static_cast<std::size_t>(armours));

  for (ItemType type : {ItemType::SniperGun, ItemType::Armor}) {
    auto it = catalogue.ItemSettingsByType().find(type);
    ASSERT_NE(it, catalogue.ItemSettingsByType().end());
    EXPECT_EQ(it->second.defaultWeaponId, "0");
    EXPECT_EQ(it->second.defaultArmorId, "100");
  }
  EXPECT_EQ(catalogue.ItemsById().size(), catalogue.Items().size());
}

TEST(Catalogue, ReportsEveryFaultWithFileEntryAndProblem) {
  const char* text = R"({
    "items": [
      {"kind": "WeaponItem", "id": "0", "gunStability": 1.5, "gunDamege": 40, "gunAmmo": 5,
       "levelVision": "TrijiconThermal", "itemType": "adItem", "rewardValue": 3},
      {"kind": "WeaponItem", "id": "1", "gunStability": "steady", "gunAmmo": 0},
      {"kind": "ArmorItem", "id": "100", "itemName": "Vest", "consumable": true},
      {"kind": "ArmorItem", "id": "102", "gunAmmo": 4, "itemNmae": "Vest"},
      {"kind": "Helmet", "id": "200", "gunAmmo": 4},
      {"kind": "ArmorItem", "id": "0"},
      {"id": 7},
      "not an object",
      {"kind": "ArmorItem", "id": "101", "rewardValue": -1, "itemType": 2}
    ],
    "shopEntries": [
      {"item": "0", "cost": 2500, "showLevelId": 3, "category": "SniperGun"},
      {"item": "0", "category": "SniperGun"},
      {"item": "1", "category": "SniperGun"},
      {"item": "9", "category": "Armor"},
      {"item": "100", "category": "SniperGun", "cost": 3000000000}
    ],
    "itemSettings": [
      {"itemType": "SniperGun", "defaultWeaponId": "100", "defaultArmorId": "0"},
      {"itemType": "Shield", "defaultArmorId": "100"}
    ],
    "extras": {}
  })";
  engine::LogCapture capture;
  Catalogue catalogue = Catalogue::Parse(text, "test.json");
  const std::vector<std::string> expected = {
      R"(test.json: file: unknown member "extras")",
      R"(test.json: items[1] "1": field "gunStability" must be a number)",
      R"(test.json: items[1] "1": field "gunDamege" is missing)",
      R"(test.json: items[1] "1": field "gunAmmo" must be from 1 to 2147483647, not 0)",
      R"(test.json: items[3] "102": unknown field "gunAmmo")",
      R"(test.json: items[3] "102": unknown field "itemNmae")",
      R"(test.json: items[4] "200": field "kind" must be WeaponItem or ArmorItem)",
      R"(test.json: items[5] "0": field "id" repeats an earlier item's id)",
      R"(test.json: items[6]: field "id" must be a text)",
      R"(test.json: items[6]: field "kind" is missing)",
      R"(test.json: items[7]: must be a JSON object)",
      R"(test.json: items[8] "101": field "itemType" must be one of gameItem, adItem, not 2)",
      R"(test.json: items[8] "101": field "rewardValue" must be from 0 to 2147483647, not -1)",
      R"(test.json: shopEntries[1] "0": field "item" already has a shop entry)",
      R"(test.json: shopEntries[2] "1": field "item" names the item "1", left out for its faults)",
      R"(test.json: shopEntries[3] "9": field "item" names the item "9", which is not in the catalogue)",
      R"(test.json: shopEntries[4] "100": field "cost" must be from 0 to 2147483647, not 3000000000)",
      R"(test.json: shopEntries[4] "100": field "category" must be Armor for an armour)",
      R"(test.json: itemSettings[0]: field "defaultWeaponId" must name a rifle)",
      R"(test.json: itemSettings[0]: field "defaultArmorId" must name an armour)",
      R"(test.json: itemSettings[1]: field "itemType" must be one of SniperGun, Armor, not "Shield")",
      R"(test.json: itemSettings[1]: field "defaultWeaponId" is missing)",
  };
  EXPECT_EQ(catalogue.Errors(), expected);
  ASSERT_EQ(capture.Count(engine::LogLevel::Error), expected.size());
  EXPECT_EQ(capture.Lines()[0].text, "[Catalogue]: " + expected[0]);

  // What had no fault is loaded.
  ASSERT_EQ(catalogue.Items().size(), 2u);  // "0" and "100"
  auto* rifle = dynamic_cast<WeaponItem*>(catalogue.FindItem("0"));
  ASSERT_NE(rifle, nullptr);
  EXPECT_EQ(rifle->itemType, Enumerations::Type::adItem);
  EXPECT_EQ(rifle->levelVision, Enumerations::Visions::TrijiconThermal);
  EXPECT_EQ(rifle->rewardValue, 3);
  EXPECT_NE(dynamic_cast<ArmorItem*>(catalogue.FindItem("100")), nullptr);
  ASSERT_EQ(catalogue.ShopEntries().size(), 1u);
  EXPECT_EQ(catalogue.ShopEntries()[0].second.Cost(), 2500);
  EXPECT_EQ(catalogue.ShopEntries()[0].second.ShowLevelId(), 3);
  EXPECT_TRUE(catalogue.ItemSettingsByType().empty());
}

TEST(Catalogue, FilesThatCannotBeReadGiveOneErrorAndAnEmptyCatalogue) {
  struct Case {
    const char* text;
    const char* expectedStart;
  };
  const Case cases[] = {
      {"{\"items\": [", "f.json: file: is not valid JSON: "},
      {"[]", "f.json: file: must be a JSON object"},
      {"\"\xFF\"", "f.json: file: is not valid JSON: "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    engine::LogCapture capture;
    Catalogue catalogue = Catalogue::Parse(c.text, "f.json");
    ASSERT_EQ(catalogue.Errors().size(), 1u);
    EXPECT_EQ(catalogue.Errors()[0].rfind(c.expectedStart, 0), 0u) << catalogue.Errors()[0];
    EXPECT_TRUE(catalogue.Items().empty());
  }

  engine::LogCapture capture;
  Catalogue missing = Catalogue::Load("/nonexistent/catalogue.json");
  EXPECT_EQ(missing.Errors(),
            std::vector<std::string>{"/nonexistent/catalogue.json: file: cannot be read"});

  // Every member missing, and so the rifle the shop needs.
  Catalogue empty = Catalogue::Parse("{}", "e.json");
  const std::vector<std::string> expected = {
      R"(e.json: file: member "items" is missing)",
      R"(e.json: file: member "shopEntries" is missing)",
      R"(e.json: file: member "itemSettings" is missing)",
      R"(e.json: items: the rifle "0" is missing; the shop's stats panel needs it)",
  };
  EXPECT_EQ(empty.Errors(), expected);
}

TEST(Catalogue, EntriesStillPointAtTheirItemsAfterAMove) {
  Catalogue loaded = Catalogue::Load(SNIPER_SOURCE_DIR "/content/catalogue/catalogue.json");
  ItemData* rifle = loaded.FindItem("0");
  Catalogue moved = std::move(loaded);
  ASSERT_NE(moved.FindShopEntry("0"), nullptr);
  EXPECT_EQ(moved.FindShopEntry("0")->Item(), rifle);
  EXPECT_EQ(moved.ItemsById().at("0"), rifle);
}

}  // namespace
}  // namespace Models
