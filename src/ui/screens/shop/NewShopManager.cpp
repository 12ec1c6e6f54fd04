/*
 * Runs a small coin shop whose saved state lives in PlayerData, while the panel shows a total that
 * catches up with it frame by frame. Buy settles the stored total at once, starts the countdown of
 * the shown one and ends in Use, which records the item in use. EachFrame then derives the buttons
 * from the stored flags, so Buy and Use never switch a button themselves. The number in the
 * totalCoin text is itself working state: it is parsed back to start a countdown and to decide
 * which items can be bought.
 */
#include "ui/screens/shop/NewShopManager.h"

#include <charconv>
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/reflect/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "persistence/PlayerData.h"

namespace Managers {
namespace {

// The whole number a text shows ("1,500" reads 1500); 0 when it shows none.
std::int32_t NumberIn(const engine::Ref<engine::ui::Text>& text) {
  if (!text) return 0;
  std::string digits;
  for (char c : text->text) {
    if (c >= '0' && c <= '9') digits += c;
  }
  std::int32_t value = 0;
  // With no digits, or a number too large for 32 bits, from_chars leaves value untouched, so the
  // result stays 0.
  std::from_chars(digits.data(), digits.data() + digits.size(), value);
  return value;
}

void ShowButton(const engine::Ref<engine::ui::Button>& button, bool shown, bool interactable) {
  if (!button) return;
  button->Object().SetActive(shown);
  button->SetInteractable(interactable);
}

}  // namespace

void NewShopManager::Describe(engine::ComponentType<NewShopManager>& type) {
  type.Field("customImages", &NewShopManager::customImages);
  type.Field("mainCustomImage", &NewShopManager::mainCustomImage);
  type.Field("totalCoin", &NewShopManager::totalCoin);
  type.Field("buyButtons", &NewShopManager::buyButtons);
  type.Field("useButtons", &NewShopManager::useButtons);
  type.Field("priceTexts", &NewShopManager::priceTexts);
  type.Operation("Buy", &NewShopManager::Buy);
  type.Operation("Use", &NewShopManager::Use);
  type.Operation("LoseCoin", &NewShopManager::LoseCoin);
}

void NewShopManager::OnStarted() {
  ShowPicture(PlayerData::CoinShopImage());
  if (totalCoin) totalCoin->text = std::to_string(PlayerData::TotalCoin());
  controlButton_.assign(buyButtons.size(), false);
  for (std::size_t i = 0; i < buyButtons.size(); ++i) {
    const auto index = static_cast<std::int32_t>(i);
    // A key that already holds 1 is left alone, so purchases survive a restart of the panel.
    if (PlayerData::CoinShopBought(index) != 1) PlayerData::SetCoinShopBought(index, 0);
    if (PlayerData::CoinShopUsed(index) != 1) PlayerData::SetCoinShopUsed(index, 0);
  }
}

void NewShopManager::EachFrame() {
  for (std::size_t i = 0; i < buyButtons.size(); ++i) {
    const auto index = static_cast<std::int32_t>(i);
    // A null reference stands in when there are fewer use buttons than buy buttons; ShowButton
    // ignores it.
    const engine::Ref<engine::ui::Button> none;
    const auto& use = i < useButtons.size() ? useButtons[i] : none;
    if (PlayerData::CoinShopBought(index) == 1) {
      ShowButton(buyButtons[i], false, false);
      ShowButton(use, true, PlayerData::CoinShopUsed(index) == 0);
    } else {
      ShowButton(buyButtons[i], true, true);
      ShowButton(use, false, false);
    }
    if (i < controlButton_.size() && controlButton_[i] && buyButtons[i]) {
      buyButtons[i]->SetInteractable(false);
    }
  }
  oldCoin_ = NumberIn(totalCoin);
  if (control_) {
    // One step of 5 per frame: from a shown 100 with a price of 20 the text reads 95, 90, 85, 80,
    // and the frame after that finds lowCount_ at 0 and clears control_.
    if (coinCount_ <= newCoin_ && lowCount_ >= 1) {
      lowCount_ -= 5;
      coinCount_ += 5;
      if (totalCoin) totalCoin->text = std::to_string(tempCoin_ - coinCount_);
    } else {
      control_ = false;
    }
  }
  // Read again after the countdown step, so the buttons follow the figure now on screen. Buy
  // checks the stored total itself.
  const std::int32_t shown = NumberIn(totalCoin);
  for (std::size_t i = 0; i < buyButtons.size(); ++i) {
    const bool covered = shown >= Price(static_cast<std::int32_t>(i));
    const bool tapped = i < controlButton_.size() && controlButton_[i];
    // Bought items had their buy button hidden in the first loop and are passed over here.
    if (buyButtons[i] && buyButtons[i]->Object().ActiveSelf()) {
      buyButtons[i]->SetInteractable(covered && !tapped);
    }
  }
}

std::int32_t NewShopManager::Price(std::int32_t index) const {
  return index >= 0 && static_cast<std::size_t>(index) < priceTexts.size()
             ? NumberIn(priceTexts[static_cast<std::size_t>(index)])
             : 0;
}

void NewShopManager::ShowPicture(std::int32_t index) {
  if (!mainCustomImage || index < 0 || static_cast<std::size_t>(index) >= customImages.size()) {
    return;
  }
  mainCustomImage->picture = customImages[static_cast<std::size_t>(index)];
}

void NewShopManager::CountDown(std::int32_t value) {
  lowCount_ = value;
  newCoin_ = value;
  // The starting figure is taken before oldCoin_ is reduced; the countdown subtracts from it.
  // Callers refresh oldCoin_ from the text first.
  tempCoin_ = oldCoin_;
  coinCount_ = 0;
  oldCoin_ -= value;
  control_ = true;
}

void NewShopManager::Buy(std::int32_t itemId) {
  if (itemId < 0 || static_cast<std::size_t>(itemId) >= buyButtons.size()) return;
  const std::int32_t price = Price(itemId);
  // A purchase the total does not cover would leave it below zero.
  if (PlayerData::TotalCoin() < price) return;
  // Makes room when the flags are fewer than the buy buttons, as when Buy runs before OnStarted
  // has sized them.
  if (controlButton_.size() < buyButtons.size()) controlButton_.resize(buyButtons.size(), false);
  controlButton_[static_cast<std::size_t>(itemId)] = true;
  ShowPicture(itemId);
  PlayerData::SetCoinShopImage(itemId);
  oldCoin_ = NumberIn(totalCoin);
  CountDown(price);
  PlayerData::SetTotalCoin(PlayerData::TotalCoin() - price);
  PlayerData::SetCoinShopBought(itemId, 1);
  Use(itemId);
}

void NewShopManager::Use(std::int32_t itemId) {
  ShowPicture(itemId);
  PlayerData::SetCoinShopImage(itemId);
  PlayerData::SetCoinShopUsed(itemId, 1);
  for (std::size_t i = 0; i < useButtons.size(); ++i) {
    const auto index = static_cast<std::int32_t>(i);
    // A hidden use button belongs to an item not bought, whose flag needs no reset.
    if (index == itemId || !useButtons[i] || !useButtons[i]->Object().ActiveSelf()) continue;
    PlayerData::SetCoinShopUsed(index, 0);
  }
}

void NewShopManager::LoseCoin(std::int32_t value) {
  oldCoin_ = NumberIn(totalCoin);
  CountDown(value);
}

}  // namespace Managers
