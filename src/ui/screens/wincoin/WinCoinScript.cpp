/*
 * Feeds a gain into a stored coin total a little each frame. Gain and WinCoin only arm the count
 * through Start; EachFrame does the adding, the saving and the display. oldCoin links the two:
 * each frame refreshes it from the store, and Start takes it as the figure to climb from.
 */
#include "ui/screens/wincoin/WinCoinScript.h"

#include <fmt/core.h>

#include <charconv>
#include <string>

#include "engine/reflect/ComponentRegistry.h"
#include "engine/core/SafeInt.h"
#include "engine/ui/Text.h"
#include "persistence/PlayerData.h"

namespace Behaviours {

void WinCoinScript::Describe(engine::ComponentType<WinCoinScript>& type) {
  type.Field("totCoinTx", &WinCoinScript::totCoinTx);
  type.Field("gainedCoin", &WinCoinScript::gainedCoin);
  type.Field("amount", &WinCoinScript::amount);
  type.Operation("Gain", &WinCoinScript::Gain);
  type.Operation("WinCoin", &WinCoinScript::WinCoin);
}

void WinCoinScript::EachFrame() {
  const std::int32_t stored = Managers::PlayerData::TotalCoin();
  if (totCoinTx) totCoinTx->text = std::to_string(stored);
  oldCoin = stored;
  // A gain of 12 leaves 7, 2 and then -3, so three steps add 15 and lowCount ends the count; a
  // gain of 10 stops after two steps with both counters at 0. A zero or negative gain adds
  // nothing.
  if (control && newCoin != 0 && lowCount >= 1.0f) {
    mainCount = engine::SaturatingAdd(mainCount, 5);
    lowCount -= 5.0f;
    newCoin -= 5;
    if (totCoinTx) totCoinTx->text = std::to_string(mainCount);
    Managers::PlayerData::SetTotalCoin(mainCount);
    return;
  }
  // Idle: the next count starts from the stored total (counting from the
  // last count's own figure would throw away what the store holds when no
  // count has run yet).
  control = false;
  if (amount) amount->text.clear();
}

void WinCoinScript::Start(std::int32_t value) {
  newCoin = value;
  lowCount = static_cast<float>(value);
  mainCount = oldCoin;
  control = true;
}

void WinCoinScript::Gain() {
  std::int32_t value = 0;
  if (gainedCoin) {
    const std::string& text = gainedCoin->text;
    // Reads leading digits only: "120 m" gives 120, while empty text or "+50" fails to parse and
    // leaves the 0 set above.
    std::from_chars(text.data(), text.data() + text.size(), value);
  }
  if (amount) amount->text = fmt::format("+{}", value);
  Start(value);
  StartRoutine(C_AfterGain());
}

void WinCoinScript::WinCoin(std::int32_t value) {
  Start(value);
}

engine::Routine WinCoinScript::C_AfterGain() {
  co_await engine::WaitGameSeconds{2.0f};
}

}  // namespace Behaviours
