// The two standalone widgets: the chest-and-key screen and the fill bar.

#include <gtest/gtest.h>

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/prefs/MemoryPreferenceStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "persistence/PlayerData.h"
#include "ui/screens/lootbox/BoxBar.h"
#include "ui/screens/lootbox/ChestUI.h"

namespace {

using Managers::PlayerData;

// Builds a chest screen and a fill bar by hand in a bare world, wires their public fields, steps
// frames and reads back texts, active flags and stored coins. What a widget reads when it starts,
// such as the stored total, is set before the first StepFrame. After that the tests call GetCoin
// or GetValue directly, and the frames that follow animate the result.
class StandaloneWidgetsTest : public ::testing::Test {
 protected:
  StandaloneWidgetsTest() { PlayerData::Install(store); }
  ~StandaloneWidgetsTest() override { PlayerData::Uninstall(); }

  template <typename T>
  T* Make(const std::string& name) {
    return world.CreateObject(name)->AddComponent<T>();
  }
  // Counts each default step as 1/120 s, so Run(1.0) makes about 120 frames.
  void Run(double seconds) {
    for (double t = 0; t < seconds; t += 1.0 / 120.0) world.StepFrame();
  }

  engine::World world;
  engine::MemoryPreferenceStore store;
};

TEST_F(StandaloneWidgetsTest, TheLastKeyPaysTheChestsOpenedAndCountsThemUp) {
  PlayerData::SetChestTotalCoin(40);
  auto* chest = Make<Behaviours::ChestUI>("Chests");
  std::vector<engine::ui::Text*> amounts;
  for (int k = 0; k < 3; ++k) {
    auto* text = Make<engine::ui::Text>("Amount" + std::to_string(k));
    amounts.push_back(text);
    chest->coinQuantities.emplace_back(text);
    chest->chestButList.emplace_back(Make<engine::ui::Button>("Chest" + std::to_string(k)));
    chest->keyList.emplace_back(world.CreateObject("Key" + std::to_string(k)));
  }
  chest->winCoinTx = engine::Ref<engine::ui::Text>(Make<engine::ui::Text>("Win"));
  chest->totCoinTx = engine::Ref<engine::ui::Text>(Make<engine::ui::Text>("Total"));
  chest->starImg = engine::Ref<engine::SceneObject>(world.CreateObject("Star"));
  chest->starImg->SetActive(false);
  auto* cont = Make<engine::ui::Button>("Continue");
  cont->Object().SetActive(false);
  chest->contBtn = engine::Ref<engine::ui::Button>(cont);
  world.StepFrame();

  EXPECT_EQ(chest->totCoinTx->text, "40");
  for (engine::ui::Text* text : amounts) {
    const int n = std::stoi(text->text);
    EXPECT_TRUE(n >= 25 && n <= 100 && n % 5 == 0) << text->text;
  }
  // The widget fills in its own amounts, so fixed ones replace them to make the sum known: 30 +
  // 100 + 45 = 175, and 40 + 175 = 215.
  amounts[0]->text = "30";
  amounts[1]->text = "45";
  amounts[2]->text = "100";
  chest->GetCoin(*amounts[0]);
  chest->GetCoin(*amounts[2]);
  EXPECT_FALSE(chest->starImg->ActiveSelf()) << "a key remains";
  EXPECT_TRUE(chest->chestButList[0]->IsInteractable());
  chest->GetCoin(*amounts[1]);
  EXPECT_TRUE(chest->starImg->ActiveSelf());
  EXPECT_FALSE(chest->chestButList[1]->IsInteractable());
  // The whole sum is stored as soon as the last key is used; only the texts count up over the
  // following frames.
  EXPECT_EQ(PlayerData::ChestTotalCoin(), 215);
  for (int k = 0; k < 3; ++k) EXPECT_FALSE(chest->keyList[k]->ActiveSelf());
  world.StepFrame();
  // One frame moves 5 coins from 175 to 170 and from 40 to 45. All 175 take 35 frames, well within
  // the next second.
  EXPECT_EQ(chest->winCoinTx->text, "170") << "5 coins a frame";
  EXPECT_EQ(chest->totCoinTx->text, "45");
  Run(1.0);
  EXPECT_FALSE(chest->control);
  EXPECT_EQ(chest->totCoinTx->text, "215");
  EXPECT_EQ(chest->winCoinTx->text, "0");
  EXPECT_FALSE(cont->Object().ActiveSelf());
  Run(1.1);
  EXPECT_FALSE(chest->starImg->ActiveSelf());
  EXPECT_TRUE(cont->Object().ActiveSelf());
}

// The starting 25 and the later 75 add up to 100, a full bar, which then empties, opens the box
// and hides its own text and image.
TEST_F(StandaloneWidgetsTest, TheBarFillsToItsValuesAndEmptiesIntoTheOpenBox) {
  auto* bar = Make<Behaviours::BoxBar>("Bar");
  bar->Object().AddComponent<engine::ui::Image>();
  auto* fill = Make<engine::ui::Image>("Fill");
  fill->fillAmount = 0;
  bar->Bar = engine::Ref<engine::ui::Image>(fill);
  auto* text = Make<engine::ui::Text>("Percent");
  bar->percentText = engine::Ref<engine::ui::Text>(text);
  bar->OpenBox = engine::Ref<engine::SceneObject>(world.CreateObject("Open"));
  bar->lerpSpeed = 4;
  world.StepFrame();
  EXPECT_FLOAT_EQ(bar->fill, 0.25f) << "it starts with 25";
  EXPECT_FALSE(bar->OpenBox->ActiveSelf());
  Run(3.0);
  // The fill closes in on its target over many frames, hence a tolerance here rather than
  // equality.
  EXPECT_NEAR(fill->fillAmount, 0.25f, 0.002f);
  EXPECT_EQ(text->text, "%25");
  bar->GetValue(75);
  Run(3.0);
  EXPECT_FALSE(bar->control);
  EXPECT_FLOAT_EQ(fill->fillAmount, 0.0f);
  EXPECT_FLOAT_EQ(bar->oldValue, 0.0f);
  EXPECT_TRUE(bar->OpenBox->ActiveSelf());
  EXPECT_FALSE(text->Object().ActiveSelf());
  EXPECT_FALSE(bar->GetComponent<engine::ui::Image>()->Enabled());
}

}  // namespace
