/*
 * Checks how a stored level number becomes a running level: the choice of name, the fallback when
 * a template does not load, the repair of the player's selected kit, and the look and sound set up
 * for the level. Most tests go through Loaded, which stores a number, asks the manager to load and
 * runs one frame. The fixture counts load events and collects outcomes, so a test can tell one
 * load from two and a reported outcome from an ignored one. Later tests add a shop, lights, audio
 * or a player figure before loading, because the manager works on them during the load.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "GameplayWorld.h"
#include "audio/AudioManager.h"
#include "catalogue/ItemType.h"
#include "engine/audio/AudioSystem.h"
#include "engine/content/ContentLibrary.h"
#include "engine/log/Log.h"
#include "engine/render/Light.h"
#include "engine/render/CharacterFigure.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ModelRenderer.h"
#include "engine/render/RenderSettings.h"
#include "gameplay/level/Level.h"
#include "gameplay/level/LevelManager.h"
#include "gameplay/links/GameplayCalls.h"
#include "persistence/InventoryManager.h"
#include "persistence/ItemManager.h"
#include "ui/screens/shop/ShopManager.h"

namespace {

using Behaviours::LevelBehaviour;
using Enumerations::Visions;
using Managers::LevelManager;
using Managers::PlayerData;

// The root object carries the template's own name, which is what Loaded returns and the tests
// compare.
std::string LevelTemplate(const std::string& name, const std::string& vision = "Default") {
  return R"({"objects": [{"name": ")" + name +
         R"(", "components": [{"type": "Level", "fields": {"levelVision": ")" + vision +
         R"("}}], "children": [{"name": "Props"}]}]})";
}

class LevelLoading : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* name : {"A", "B", "C", "L0", "L1"})
      w.WriteTemplate(std::string("LevelPrefabs/") + name, LevelTemplate(name));
    w.WriteTemplate("LevelPrefabs/Thermal", LevelTemplate("Thermal", "TrijiconThermal"));
    manager = w.world->CreateObject("LevelManager")->AddComponent<LevelManager>();
    manager->levelNameList = {"A", "B", "C"};
    manager->loopedLevelNameList = {"L0", "L1"};
    // Both events belong to the class, not to one manager object, so the handlers are tied to this
    // test's manager. They write to the fixture's counters.
    LevelManager::LevelLoaded.Add(engine::Callback<>::Owned(manager, [this] { ++loaded; }));
    LevelManager::LevelCompleted.Add(engine::Callback<Models::LevelFinishedArgs>::Owned(
        manager, [this](Models::LevelFinishedArgs a) { outcomes.push_back(a.success); }));
  }

  // Returns the name of the level now running, or an empty string when none could be loaded. The
  // frame after LoadLevel matters: the previous level is looked for, and the set-up checked, only
  // once it has run.
  std::string Loaded(int number) {
    PlayerData::SetLastPlayedLevel(number);
    manager->LoadLevel();
    w.Step();
    return manager->CurrentLevel ? manager->CurrentLevel->Object().Name() : "";
  }

  gameplay_testing::GameplayWorld w;
  LevelManager* manager = nullptr;
  int loaded = 0;
  std::vector<bool> outcomes;
};

TEST_F(LevelLoading, NamesFollowTheDesignedListThenCycleTheLoopedList) {
  struct Case {
    std::vector<std::string> looped;
    int number;
    std::string name;
  };
  // Three designed names cover numbers 0 to 2. Past them the looped list is indexed by (number -
  // 3) modulo its size: 4 gives 1, L1, and 7 gives 4 % 2 = 0, L0. With no looped names the
  // designed list repeats instead: 3 % 3 = 0 is A and 5 % 3 = 2 is C.
  for (const Case& c : {Case{{"L0", "L1"}, 0, "A"}, Case{{"L0", "L1"}, 2, "C"},
                        Case{{"L0", "L1"}, 3, "L0"}, Case{{"L0", "L1"}, 4, "L1"},
                        Case{{"L0", "L1"}, 7, "L0"}, Case{{}, 3, "A"}, Case{{}, 5, "C"}}) {
    manager->loopedLevelNameList = c.looped;
    EXPECT_EQ(manager->LevelName(c.number), c.name) << c.number;
  }
}

TEST_F(LevelLoading, LoadsTheStoredLevelAndReplacesThePreviousOne) {
  EXPECT_EQ(Loaded(0), "A");
  engine::SceneObject* first = &manager->CurrentLevel->Object();
  EXPECT_EQ(loaded, 1);
  EXPECT_EQ(Loaded(4), "L1");
  EXPECT_EQ(loaded, 2);
  EXPECT_EQ(w.world->Find("A"), nullptr);
  EXPECT_NE(&manager->CurrentLevel->Object(), first);
}

TEST_F(LevelLoading, ATemplateThatDoesNotLoadFallsBackToTheFirstLevel) {
  // Number 1 picks "Missing", so the manager has to go back to entry 0. The failed try must not
  // raise the load event, which is why the count is 1 and not 2.
  manager->levelNameList = {"A", "Missing"};
  engine::LogCapture log;
  EXPECT_EQ(Loaded(1), "A");
  EXPECT_TRUE(
      log.Contains(engine::LogLevel::Error, "level 'Missing' did not load; loading 'A' instead"));
  EXPECT_EQ(loaded, 1);
}

TEST_F(LevelLoading, NoLoadableLevelIsLoggedWithoutALevel) {
  // The only name is also the fallback, so nothing is left to try: CurrentLevel stays empty and no
  // load event is raised.
  manager->levelNameList = {"Missing"};
  engine::LogCapture log;
  EXPECT_EQ(Loaded(0), "");
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "no level could be loaded"));
  EXPECT_EQ(loaded, 0);
  manager->levelNameList.clear();
  EXPECT_EQ(Loaded(0), "");
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "levelNameList is empty"));
}

TEST_F(LevelLoading, ALevelReportsOnlyItsFirstOutcome) {
  Loaded(0);
  manager->CurrentLevel->LevelCompleteState(false);
  // A second outcome for the same level is dropped, even when it differs from the first. The next
  // load makes a new level that may report once again, so the list ends as false, true.
  manager->CurrentLevel->LevelCompleteState(true);
  EXPECT_EQ(outcomes, (std::vector<bool>{false}));
  Loaded(0);
  manager->CurrentLevel->LevelCompleteState(true);
  EXPECT_EQ(outcomes, (std::vector<bool>{false, true}));
}

TEST_F(LevelLoading, OnlyLoopedLevelsPastTheFirstRedrawTheirDayMode) {
  // Level 3 is looped entry 0 and keeps its mode; from level 4 on, a day or
  // night level draws either, a thermal one never changes.
  std::set<Visions> drawn;
  // The draw is random, so it is repeated until both modes can be expected: were the odds even, 30
  // equal draws would come about once in 537 million runs.
  for (int i = 0; i < 30; ++i) {
    Loaded(3);
    EXPECT_EQ(manager->CurrentLevel->levelVision, Visions::Default);
    Loaded(4);
    drawn.insert(manager->CurrentLevel->levelVision);
  }
  EXPECT_EQ(drawn, (std::set<Visions>{Visions::Default, Visions::NightDefaultMode}));
  // With one looped name, number 5 gives (5 - 3) % 1 = 0. It lies past the first looped level, so
  // a day or night level here would be redrawn.
  manager->loopedLevelNameList = {"Thermal"};
  EXPECT_EQ(Loaded(5), "Thermal");
  EXPECT_EQ(manager->CurrentLevel->levelVision, Visions::TrijiconThermal);
}

}  // namespace

namespace {

TEST_F(LevelLoading, ARifleWithoutItemDataIsLoggedAndTheSelectionRepaired) {
  auto* items = Managers::ItemManager::Instance();
  // The default is an id without item data and the selection is only spaces, so one load shows
  // both the repair of the selection and the warning about the missing data.
  items->itemSettings[Enumerations::ItemType::SniperGun].defaultWeaponId = "7";
  PlayerData::SetSelectedGun("  ");
  engine::LogCapture log;
  Loaded(0);
  EXPECT_EQ(PlayerData::SelectedGun(), "7");  // an empty selection takes the default
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning,
                           "selected rifle '7' has no item data; the scope picture is kept"));
}

TEST_F(LevelLoading, AStoredSelectionTheShopDoesNotSellIsRepairedAndReported) {
  auto* shop = w.world->CreateObject("Shop")->AddComponent<Managers::ShopManager>();
  // The catalogue is read first, then the inventory and the shop are initialised, so that the
  // stored ids can be checked against what is sold.
  shop->LoadCatalogue(SNIPER_SOURCE_DIR "/content/catalogue/catalogue.json");
  Managers::InventoryManager::Instance()->Initialize();
  shop->Initialize();
  struct Case {
    const char* gun;
    const char* armour;
  };
  // An unknown rifle, a blank one, and an armour id stored as the rifle.
  for (const Case& c : {Case{"999", "100"}, Case{" ", "555"}, Case{"100", "0"}}) {
    // An id has to be sold as the right kind of item, not merely exist: the third row swaps a
    // rifle and an armour id, and both are replaced. Whatever was stored, the result is rifle 0
    // and armour 100.
    SCOPED_TRACE(c.gun + std::string(" / ") + c.armour);
    PlayerData::SetSelectedGun(c.gun);
    PlayerData::SetSelectedArmor(c.armour);
    // A new capture for each row, so that a line logged for an earlier row cannot satisfy the
    // checks.
    engine::LogCapture log;
    Loaded(0);
    EXPECT_EQ(PlayerData::SelectedGun(), "0");
    EXPECT_EQ(PlayerData::SelectedArmor(), "100");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "PlayerInitializeRecovered = true"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "LastSpawnedWeaponId = 0"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "CurrentlySelectedWeapon = 0"));
  }
  // The rifle put in by the repair must also be owned.
  EXPECT_GE(Managers::InventoryManager::Instance()->GetQuantity("0"), 1);

  // A valid selection is reported as not recovered and left alone.
  engine::LogCapture log;
  Loaded(0);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "PlayerInitializeRecovered = false"));
  EXPECT_FALSE(log.Contains(engine::LogLevel::Info, "CurrentlySelectedWeapon"));
}

}  // namespace

namespace {

constexpr const char* kAnims =
    R"({"animString": ["a", "b", "c", "d"], "animString2": ["a", "b", "c", "d"]})";

// A level with two soldiers (one inactive) under its groups.
std::string LevelWithSoldiers(const std::string& name, const std::string& vision) {
  return R"({"objects": [{"name": ")" + name +
         R"(", "components": [{"type": "Level", "fields": {"levelVision": ")" + vision +
         R"("}}], "children": [{"name": "G", "children": [
           {"name": "S1", "components": [{"type": "EnemyAdvanced", "fields": )" +
         kAnims + R"(}]},
           {"name": "S2", "active": false,
            "components": [{"type": "EnemyAdvanced", "fields": )" +
         kAnims + R"(}]}]}]}]})";
}

TEST_F(LevelLoading, TheSetUpListsTheSoldiersAndSetsTheSkyLightAndAmbienceOfTheVisionMode) {
  w.WriteTemplate("LevelPrefabs/Night", LevelWithSoldiers("Night", "NightDefaultMode"));
  w.WriteTemplate("LevelPrefabs/Day", LevelWithSoldiers("Day", "Default"));
  // Plays without a sound device, yet still keeps the log of started clips that is searched below.
  auto& audio = w.world->AddService(
      std::make_unique<engine::AudioSystem>(engine::AudioSettings{/*forceSilent=*/true}));
  auto* sun = w.world->CreateObject("Sun")->AddComponent<engine::Light>();
  sun->type = engine::LightType::Directional;
  manager->environmentLight = sun;
  manager->skyDome = std::make_shared<engine::Material>();
  engine::RenderSettings& look = engine::RenderSettings::In(*w.world);
  // A copy, not a reference: the night level changes the ambient light, and this value is what the
  // day level must restore.
  const engine::Color dayAmbient = look.ambientLight;
  manager->levelNameList = {"Night", "Day"};
  Managers::GameplayCalls::Instance();  // the screens' door, as the game manager makes it

  Loaded(0);
  // Valid only until the next load, which replaces the level.
  LevelBehaviour* level = manager->CurrentLevel.Get();
  ASSERT_NE(level, nullptr);
  EXPECT_EQ(level->level_enemys.size(), 2u) << "inactive soldiers are listed too";
  EXPECT_EQ(look.skybox, manager->skyDome) << "a level without a sky shows the dome";
  EXPECT_FLOAT_EQ(sun->intensity, 0.25f);
  // The night offset may lie anywhere in this range, so only its bounds are checked; the day level
  // below has the fixed value 0.1.
  const float offset = manager->skyDome->GetTextureOffset(engine::kMainTexture).x;
  EXPECT_GE(offset, 0.3f);
  EXPECT_LE(offset, 0.51f);
  EXPECT_LT(look.ambientLight.r + look.ambientLight.g + look.ambientLight.b,
            dayAmbient.r + dayAmbient.g + dayAmbient.b)
      << "a night level darkens the ambient light";
  bool ambience = false;
  // Searching from position 0 for a match at 0 tests for a prefix, so any clip whose name begins
  // with Ambience counts.
  for (const auto& record : audio.PlayLog()) ambience |= record.clipName.rfind("Ambience", 0) == 0;
  EXPECT_TRUE(ambience) << "the level starts one of the ambience sets";

  Loaded(1);
  EXPECT_FLOAT_EQ(sun->intensity, 1.2f);
  EXPECT_FLOAT_EQ(manager->skyDome->GetTextureOffset(engine::kMainTexture).x, 0.1f);
  EXPECT_FLOAT_EQ(look.ambientLight.r, dayAmbient.r) << "a day level gets the day look back";
}

}  // namespace

namespace {

// The player's figure in the mission wears the selected armour's vest and
// holds the selected rifle's model; a later level dresses it again without a
// second vest.
TEST_F(LevelLoading, ThePlayerFigureWearsTheSelectedArmourAndHoldsTheSelectedRifle) {
  for (const char* model : {"models/Player/Armour3.glb", "models/Player/Armour4.glb",
                            "models/Rifles/Rifle5.glb", "models/Rifles/Rifle7.glb"}) {
    // The real model files are copied into the test's own content folder before a level asks for
    // them. A file that cannot be opened yields an empty string, which the assertion reports by
    // name.
    std::ifstream file(std::string(SNIPER_SOURCE_DIR "/content/") + model, std::ios::binary);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    ASSERT_FALSE(bytes.str().empty()) << model;
    w.folder.Write(model, bytes.str());
  }
  auto* shop = w.world->CreateObject("Shop")->AddComponent<Managers::ShopManager>();
  shop->LoadCatalogue(SNIPER_SOURCE_DIR "/content/catalogue/catalogue.json");
  Managers::InventoryManager::Instance()->Initialize();
  shop->Initialize();
  engine::SceneObject* skin = w.world->CreateObject("Character");
  // The tag is how the figure is found: nothing in this test hands it to the level manager.
  skin->SetTag("PlayerArmorSkin");
  auto* figure = skin->AddComponent<engine::CharacterFigure>();
  engine::ContentLibrary& library = w.content->Library();

  struct Case {
    const char* rifle;
    const char* armour;
    const char* rifleModel;
    const char* vestModel;
  };
  for (const Case& c : {Case{"5", "103", "models/Rifles/Rifle5.glb", "models/Player/Armour3.glb"},
                        Case{"7", "104", "models/Rifles/Rifle7.glb", "models/Player/Armour4.glb"}}) {
    SCOPED_TRACE(c.rifle);
    PlayerData::SetSelectedGun(c.rifle);
    PlayerData::SetSelectedArmor(c.armour);
    Loaded(0);
    // Both ids are sold, so the repair must leave them alone. Had it replaced them, the model
    // checks below would be comparing the wrong kit.
    ASSERT_EQ(PlayerData::SelectedGun(), c.rifle);
    ASSERT_EQ(PlayerData::SelectedArmor(), c.armour);

    engine::SceneObject* torso = figure->Part("Torso");
    ASSERT_NE(torso, nullptr);
    int vests = 0;
    // Counts by hand because FindChild returns a single object and would hide a second vest. The
    // figure lives outside the level, so in the second round it still wears the first round's vest
    // when dressing begins.
    for (std::size_t i = 0; i < torso->ChildCount(); ++i) vests += torso->Child(i)->Name() == "Vest";
    EXPECT_EQ(vests, 1);
    auto* vest = torso->FindChild("Vest")->GetComponent<engine::ModelRenderer>();
    ASSERT_NE(vest, nullptr);
    EXPECT_EQ(vest->model.model, library.LoadModel(c.vestModel));
    ASSERT_NE(vest->GetMaterial(), nullptr);
    EXPECT_GT(vest->GetMaterial()->heat, engine::heat_level::kScenery);  // warm in the thermal view

    engine::SceneObject* rifle = figure->Part("Rifle");
    ASSERT_NE(rifle, nullptr);
    auto* held = rifle->GetComponent<engine::ModelRenderer>();
    ASSERT_NE(held, nullptr);
    EXPECT_EQ(held->model.model, library.LoadModel(c.rifleModel));
    // The simple mesh is switched off rather than removed, or it would be drawn together with the
    // loaded model.
    EXPECT_FALSE(rifle->GetComponent<engine::MeshRenderer>()->Enabled());  // the primitive
  }
}

}  // namespace
