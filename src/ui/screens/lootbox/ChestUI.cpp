/*
 * Runs the chest game from random amounts to payout. OnStarted writes the amounts into the chest
 * texts, and GetCoin reads the tapped one back, sums it in gainedCoin and has openChest spend a
 * key. With no keys left, openChest stores the winnings at once, and StartCountUp sets up the
 * figures that EachFrame then moves on screen.
 */
#include "ui/screens/lootbox/ChestUI.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

#include "engine/content/ContentService.h"
#include "engine/core/SafeInt.h"
#include "engine/core/World.h"
#include "engine/reflect/ComponentRegistry.h"
#include "persistence/PlayerData.h"

namespace Behaviours {
namespace {

std::int32_t ParseCoins(const std::string& text) {
  std::int32_t value = 0;
  // Reads the leading digits, so "25 coins" gives 25; text that doesn't start with a number, or
  // one too large for 32 bits, gives 0.
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  (void)end;
  return error == std::errc{} ? value : 0;
}

std::string Whole(float value) {
  return std::to_string(static_cast<std::int64_t>(std::lround(value)));
}

}  // namespace

void ChestUI::Describe(engine::ComponentType<ChestUI>& type) {
  type.Field("contBtn", &ChestUI::contBtn);
  type.Field("coinQuantities", &ChestUI::coinQuantities);
  type.Field("starImg", &ChestUI::starImg);
  type.Field("winCoinTx", &ChestUI::winCoinTx);
  type.Field("totCoinTx", &ChestUI::totCoinTx);
  type.Field("keyList", &ChestUI::keyList);
  type.Field("chestButList", &ChestUI::chestButList);
  type.Field("openChestList", &ChestUI::openChestList);
}

void ChestUI::OnCreated() {
  chestUI = engine::Ref<ChestUI>(this);
}

void ChestUI::OnDestroyed() {
  if (chestUI.Get() == this) chestUI = {};
}

void ChestUI::OnStarted() {
  oldCoin = Managers::PlayerData::ChestTotalCoin();
  if (totCoinTx) totCoinTx->text = std::to_string(oldCoin);
  for (const engine::Ref<engine::ui::Text>& text : coinQuantities) {
    // The bound 21 is left out, so the extremes are 5 × 5 = 25 and 5 × 20 = 100.
    if (text) text->text = std::to_string(5 * random_.Range(5, 21));
  }
}

void ChestUI::GetCoin(const engine::ui::Text& text) {
  gainedCoin = engine::SaturatingAdd(gainedCoin, ParseCoins(text.text));
  openChest();
}

void ChestUI::openChest() {
  const auto keys = static_cast<std::int32_t>(keyList.size());
  if (i < keys) {
    if (engine::SceneObject* key = keyList[static_cast<std::size_t>(i)].Get();
        key != nullptr && key->ActiveSelf()) {
      key->SetActive(false);
      ++i;
    }
  }
  // An empty key list passes this test on the first call, so that tap pays out at once.
  if (i < keys) return;  // keys remain
  // The index stays at the key count from here on, so a further tap would reach the payout again
  // if the chests still took taps.
  for (const engine::Ref<engine::ui::Button>& chest : chestButList) {
    if (chest) chest->SetInteractable(false);
  }
  if (starImg) starImg->SetActive(true);
  Managers::PlayerData::SetChestTotalCoin(
      engine::SaturatingAdd(Managers::PlayerData::ChestTotalCoin(), gainedCoin));
  StartCountUp(gainedCoin);
  CallAfterRealSeconds(2.0f, engine::Callback<>::Owned(this, [this] {
                         if (starImg) starImg->SetActive(false);
                         if (contBtn) contBtn->Object().SetActive(true);
                       }));
}

void ChestUI::winCoin(std::int32_t value) {
  // The coins counted up are kept too, so the total shown is the one stored.
  Managers::PlayerData::SetChestTotalCoin(
      engine::SaturatingAdd(Managers::PlayerData::ChestTotalCoin(), value));
  StartCountUp(value);
}

void ChestUI::StartCountUp(std::int32_t coins) {
  // Taken before oldCoin is raised, since the shown total counts up from the old value. A call
  // during a running count starts over from the earlier count's final total.
  tempCoin = static_cast<float>(oldCoin);
  coinCount = 0;
  newCoin = coins;
  oldCoin = engine::SaturatingAdd(oldCoin, coins);
  lowCount = static_cast<float>(coins);
  control = true;
}

void ChestUI::EachFrame() {
  if (!control) return;
  // For 30 coins on a total of 200, six frames take the winnings from 30 to 0 and the total from
  // 200 to 230; the next frame finds lowCount below 1 and stops.
  if (coinCount <= static_cast<float>(newCoin) && lowCount >= 1.0f) {
    coinCount += 5;
    lowCount -= 5;
    if (winCoinTx) winCoinTx->text = Whole(lowCount);
    if (totCoinTx) totCoinTx->text = Whole(coinCount + tempCoin);
  } else {
    control = false;
  }
}

void ChestUI::ChestReset() {
  if (auto* content = GetWorld().GetService<engine::ContentService>()) {
    content->LoadSceneAsync("UIFullScene");
  }
}

}  // namespace Behaviours
