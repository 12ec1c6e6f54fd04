/*
 * Loads catalogues from the shipped file and from texts written here, then compares the errors and
 * what was loaded. A text passes two stages: faults of form are found first and leave the whole
 * catalogue empty, while faults in otherwise well-formed entries leave out just the entries
 * concerned. Error lists are mostly compared whole, so their wording and order count. Shop entries
 * and the id map point at items the catalogue holds, which the last test follows through a move.
 */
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
  // Set up before the load, so lines logged while loading are counted; the shipped file must not
  // give even a warning.
  engine::LogCapture capture;
  Catalogue catalogue = Catalogue::Load(SNIPER_SOURCE_DIR "/content/catalogue/catalogue.json");
  EXPECT_TRUE(catalogue.Ok()) << ::testing::PrintToString(catalogue.Errors());
  EXPECT_EQ(capture.Lines().size(), 0u);

  // The default rifle matches the stats the player data starts with.
  auto* rifle = dynamic_cast<WeaponItem*>(catalogue.FindItem("0"));
  // The cast gives null both for a missing item and for one that is not a weapon, so one check
  // covers both.
  ASSERT_NE(rifle, nullptr);
  EXPECT_EQ(rifle->gunDamege, 70);
  EXPECT_EQ(rifle->gunStability, 2.0f);
  EXPECT_EQ(rifle->gunAmmo, 6);
  EXPECT_EQ(rifle->levelVision, Enumerations::Visions::Default);
  EXPECT_FALSE(rifle->weaponScope.empty());
  EXPECT_NE(dynamic_cast<ArmorItem*>(catalogue.FindItem("100")), nullptr);

  ASSERT_FALSE(catalogue.ShopEntries().empty());
  EXPECT_EQ(catalogue.ShopEntries()[0].first, "0");
  // Compares addresses: the entry refers to the catalogue's own item and not to a copy.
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
      // The two colours joined form one key, so armours that share a uniform colour still differ
      // when their gear does.
      looks.insert(entry.Item()->uniformColor + entry.Item()->gearColor);
    }
  }
  EXPECT_GE(rifles, 8);
  // The set drops repeats, so its size equals the count just when no two rifles share a scope.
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

  // Every item is drawn with a model of its own (check-content loads them).
  std::set<std::string> models;
  for (const auto& item : catalogue.Items()) models.insert(item->model);
  // Checked apart from the size, since a single item without a model would still count as one
  // distinct name.
  EXPECT_FALSE(models.contains(""));
  EXPECT_EQ(models.size(), catalogue.Items().size());
}

// Faults of form are the content loader's: each is reported with its field
// path, and a file with any of them loads nothing.
TEST(Catalogue, FaultsOfFormAreReportedByFieldPathAndLoadNothing) {
  // Items 0 and 2 and the first shop entry have no fault of form, yet the faults of the others
  // keep them from loading too.
  const char* text = R"({
    "items": [
      {"kind": "WeaponItem", "id": "0", "gunStability": 1.5, "gunDamege": 40, "gunAmmo": 5},
      {"kind": "WeaponItem", "id": "1", "gunStability": "steady", "gunAmmo": 2},
      {"kind": "ArmorItem", "id": "100", "itemName": "Vest", "consumable": true},
      {"kind": "ArmorItem", "id": "102", "gunAmmo": 4, "itemNmae": "Vest"},
      {"kind": "Helmet", "id": "200", "gunAmmo": 4},
      {"id": 7},
      {"kind": "ArmorItem", "id": 7},
      "not an object",
      {"kind": "ArmorItem", "id": "101", "itemType": 2}
    ],
    "shopEntries": [
      {"item": "0", "cost": 2500, "showLevelId": 3, "category": "SniperGun"},
      {"item": "100", "category": "Armor", "cost": 3000000000},
      {"item": "100"}
    ],
    "itemSettings": [
      {"itemType": "Shield", "defaultArmorId": "100"}
    ],
    "extras": {}
  })";
  engine::LogCapture capture;
  Catalogue catalogue = Catalogue::Parse(text, "test.json");
  // Errors follow the order of the file, and within an entry bad or unknown fields come before
  // missing ones. Without a known kind an entry gets one error and its other fields go unchecked:
  // items[5] says nothing of its numeric id. The cost 3000000000 is over 2147483647, the most a
  // 32-bit int holds.
  const std::vector<std::string> expected = {
      "test.json: items[1].gunStability: expected a number, got a string",
      "test.json: items[1]: field 'gunDamege' is missing",
      "test.json: items[3]: unknown field 'gunAmmo'",
      "test.json: items[3]: unknown field 'itemNmae'",
      "test.json: items[4].kind: unknown ItemKind value 'Helmet' (one of WeaponItem, ArmorItem)",
      "test.json: items[5]: field 'kind' is missing",
      "test.json: items[6].id: expected a string, got a number",
      "test.json: items[7]: expected an item object, got a string",
      "test.json: items[8].itemType: expected a Type name, got a number",
      "test.json: shopEntries[1].cost: number 3000000000 is out of range",
      "test.json: shopEntries[2]: field 'category' is missing",
      "test.json: itemSettings[0].itemType: unknown ItemType value 'Shield' (one of SniperGun, "
      "Armor)",
      "test.json: itemSettings[0]: field 'defaultWeaponId' is missing",
      "test.json: file: unknown field 'extras'",
  };
  EXPECT_EQ(catalogue.Errors(), expected);
  ASSERT_EQ(capture.Count(engine::LogLevel::Error), expected.size());
  // Log lines carry the same texts behind a catalogue prefix.
  EXPECT_EQ(capture.Lines()[0].text, "[Catalogue]: " + expected[0]);
  EXPECT_TRUE(catalogue.Items().empty());
  EXPECT_TRUE(catalogue.ShopEntries().empty());
  EXPECT_TRUE(catalogue.ItemSettingsByType().empty());
}

// Faults that span entries are the catalogue's own: each leaves its entry
// out, named by index and id, and the rest loads.
TEST(Catalogue, FaultsOfAnEntryLeaveItOutAndTheRestLoads) {
  // The survivors are items 0, 2 and 6, shop entry 0 and itemSettings 1; the rest have at least
  // one fault each. Order decides between repeats: items[3] is the later holder of id "0" and so
  // is the one dropped.
  const char* text = R"({
    "items": [
      {"kind": "WeaponItem", "id": "0", "gunStability": 1.5, "gunDamege": 40, "gunAmmo": 5,
       "levelVision": "TrijiconThermal", "itemType": "adItem", "rewardValue": 3},
      {"kind": "WeaponItem", "id": "1", "gunStability": 1.0, "gunDamege": -4, "gunAmmo": 0},
      {"kind": "ArmorItem", "id": "100", "itemName": "Vest", "consumable": true},
      {"kind": "ArmorItem", "id": "0"},
      {"kind": "ArmorItem", "id": ""},
      {"kind": "ArmorItem", "id": "101", "rewardValue": -1, "gearColor": "olive"},
      {"kind": "ArmorItem", "id": "102", "uniformColor": "#A1B2C3", "helmet": false}
    ],
    "shopEntries": [
      {"item": "0", "cost": 2500, "showLevelId": 3, "category": "SniperGun"},
      {"item": "0", "category": "SniperGun"},
      {"item": "1", "category": "SniperGun"},
      {"item": "9", "category": "Armor"},
      {"item": "100", "category": "SniperGun", "cost": -5, "rewardAdCount": -1},
      {"item": "102", "category": "Armor", "showLevelId": -2}
    ],
    "itemSettings": [
      {"itemType": "SniperGun", "defaultWeaponId": "100", "defaultArmorId": "0"},
      {"itemType": "Armor", "defaultWeaponId": "0", "defaultArmorId": "102", "rotationSpeed": 4},
      {"itemType": "Armor", "defaultWeaponId": "0", "defaultArmorId": "100"}
    ]
  })";
  engine::LogCapture capture;
  Catalogue catalogue = Catalogue::Parse(text, "test.json");
  // Checking goes on after an entry's first fault, so items[1] gives two errors and shopEntries[4]
  // three. A shop entry naming "1" is told that the item was left out, one naming "9" that it is
  // not in the catalogue. With an empty id, items[4] is named by index alone. The ranges differ at
  // zero: damage may be 0, but ammo starts at 1.
  const std::vector<std::string> expected = {
      R"(test.json: items[1] "1": field "gunDamege" must be from 0 to 2147483647, not -4)",
      R"(test.json: items[1] "1": field "gunAmmo" must be from 1 to 2147483647, not 0)",
      R"(test.json: items[3] "0": field "id" repeats an earlier item's id)",
      R"(test.json: items[4]: field "id" must not be empty)",
      R"(test.json: items[5] "101": field "rewardValue" must be from 0 to 2147483647, not -1)",
      R"(test.json: items[5] "101": field "gearColor" must be a colour "#RRGGBB")",
      R"(test.json: shopEntries[1] "0": field "item" already has a shop entry)",
      R"(test.json: shopEntries[2] "1": field "item" names the item "1", left out for its faults)",
      R"(test.json: shopEntries[3] "9": field "item" names the item "9", which is not in the catalogue)",
      R"(test.json: shopEntries[4] "100": field "cost" must be from 0 to 2147483647, not -5)",
      R"(test.json: shopEntries[4] "100": field "rewardAdCount" must be from 0 to 2147483647, not -1)",
      R"(test.json: shopEntries[4] "100": field "category" must be Armor for an armour)",
      R"(test.json: shopEntries[5] "102": field "showLevelId" must be from 0 to 2147483647, not -2)",
      R"(test.json: itemSettings[0]: field "defaultWeaponId" must name a rifle)",
      R"(test.json: itemSettings[0]: field "defaultArmorId" must name an armour)",
      R"(test.json: itemSettings[2]: field "itemType" already has settings)",
  };
  EXPECT_EQ(catalogue.Errors(), expected);
  ASSERT_EQ(capture.Count(engine::LogLevel::Error), expected.size());

  // What had no fault is loaded, with the values the file gives.
  ASSERT_EQ(catalogue.Items().size(), 3u);  // "0", "100" and "102"
  // Must be the rifle and not the armour that repeats its id: the cast would give null if the
  // later item had replaced it.
  auto* rifle = dynamic_cast<WeaponItem*>(catalogue.FindItem("0"));
  ASSERT_NE(rifle, nullptr);
  // An item's itemType is an Enumerations::Type, a different enum from the ItemType that keys the
  // settings.
  EXPECT_EQ(rifle->itemType, Enumerations::Type::adItem);
  EXPECT_EQ(rifle->levelVision, Enumerations::Visions::TrijiconThermal);
  EXPECT_EQ(rifle->rewardValue, 3);
  EXPECT_EQ(rifle->gunStability, 1.5f);
  EXPECT_EQ(rifle->gunDamege, 40);
  EXPECT_EQ(rifle->gunAmmo, 5);
  auto* vest = dynamic_cast<ArmorItem*>(catalogue.FindItem("100"));
  ASSERT_NE(vest, nullptr);
  EXPECT_EQ(vest->itemName, "Vest");
  EXPECT_TRUE(vest->consumable);
  const ItemData* plates = catalogue.FindItem("102");
  ASSERT_NE(plates, nullptr);
  EXPECT_EQ(plates->uniformColor, "#A1B2C3");
  EXPECT_FALSE(plates->helmet);
  ASSERT_EQ(catalogue.ShopEntries().size(), 1u);
  EXPECT_EQ(catalogue.ShopEntries()[0].second.Cost(), 2500);
  EXPECT_EQ(catalogue.ShopEntries()[0].second.ShowLevelId(), 3);
  ASSERT_EQ(catalogue.ItemSettingsByType().size(), 1u);
  const ItemSettings& armour = catalogue.ItemSettingsByType().at(ItemType::Armor);
  // The first Armor settings are kept; the refused repeat named "100".
  EXPECT_EQ(armour.defaultArmorId, "102");
  EXPECT_EQ(armour.rotationSpeed, 4.0f);
}

TEST(Catalogue, FilesThatCannotBeReadGiveOneErrorAndAnEmptyCatalogue) {
  struct Case {
    const char* text;
    const char* expectedStart;
  };
  // The first text is 11 characters long, so the parser gives up at column 12, just past its end.
  // The second is valid JSON with the wrong outer type, and the third holds the byte 0xFF, which
  // UTF-8 does not allow.
  const Case cases[] = {
      {"{\"items\": [", "f.json: file: parse error at line 1, column 12: "},
      {"[]", "f.json: file: expected an object of CatalogueFile fields, got a list"},
      {"\"\xFF\"", "f.json: file: parse error at line 1, column 2: "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    engine::LogCapture capture;
    Catalogue catalogue = Catalogue::Parse(c.text, "f.json");
    ASSERT_EQ(catalogue.Errors().size(), 1u);
    // rfind at position 0 tests for a prefix, which leaves the parser's own wording after the
    // column open.
    EXPECT_EQ(catalogue.Errors()[0].rfind(c.expectedStart, 0), 0u) << catalogue.Errors()[0];
    EXPECT_TRUE(catalogue.Items().empty());
  }

  engine::LogCapture capture;
  Catalogue missing = Catalogue::Load("/nonexistent/catalogue.json");
  EXPECT_EQ(missing.Errors(),
            std::vector<std::string>{"/nonexistent/catalogue.json: file: cannot be read"});

  // Every list missing.
  Catalogue empty = Catalogue::Parse("{}", "e.json");
  const std::vector<std::string> expected = {
      "e.json: file: field 'items' is missing",
      "e.json: file: field 'shopEntries' is missing",
      "e.json: file: field 'itemSettings' is missing",
  };
  // Three errors, not one: the reader goes on after the first missing list.
  EXPECT_EQ(empty.Errors(), expected);

  // Lists present but without the rifle the shop needs.
  Catalogue noRifle = Catalogue::Parse(
      R"({"items": [{"kind": "ArmorItem", "id": "100"}], "shopEntries": [], "itemSettings": []})",
      "r.json");
  // The other two lists may be empty and the armour is in order, so the one error left is the
  // rifle's.
  EXPECT_EQ(noRifle.Errors(),
            std::vector<std::string>{
                R"(r.json: items: the rifle "0" is missing; the shop's stats panel needs it)"});
}

TEST(Catalogue, EntriesStillPointAtTheirItemsAfterAMove) {
  Catalogue loaded = Catalogue::Load(SNIPER_SOURCE_DIR "/content/catalogue/catalogue.json");
  // Kept from before the move to compare addresses afterwards; loaded is not used again once it is
  // moved from.
  ItemData* rifle = loaded.FindItem("0");
  Catalogue moved = std::move(loaded);
  ASSERT_NE(moved.FindShopEntry("0"), nullptr);
  // A move that gave the items new addresses would leave the entries and the id map pointing at
  // the old ones.
  EXPECT_EQ(moved.FindShopEntry("0")->Item(), rifle);
  EXPECT_EQ(moved.ItemsById().at("0"), rifle);
}

}  // namespace
}  // namespace Models
