#pragma once
// A small coin counter that keeps its own total in the preference store
// ("totalCoinKey", PlayerData::TotalCoin), apart from the player's coins.
//
// Each frame it shows the stored total in totCoinTx. After Gain() (the
// number in gainedCoin) or WinCoin(value), the total climbs by 5 a frame,
// written through to the store each step, until the gain, taken up to the
// next multiple of 5, has been added; `amount` shows "+<gain>" meanwhile
// (Gain only) and is cleared when the count ends.
//
// A scene component with no caller in code: scenes that want it wire it.

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/routines/Routine.h"

namespace engine {
template <typename T>
class ComponentType;
namespace ui {
class Text;
}  // namespace ui
}  // namespace engine

namespace Behaviours {

class WinCoinScript final : public engine::Component {
 public:
  static void Describe(engine::ComponentType<WinCoinScript>& type);

  engine::Ref<engine::ui::Text> totCoinTx;
  engine::Ref<engine::ui::Text> gainedCoin;
  engine::Ref<engine::ui::Text> amount;
  std::int32_t oldCoin = 0;
  std::int32_t newCoin = 0;
  std::int32_t mainCount = 0;
  float lowCount = 0.0f;
  bool control = false;

  // Counts up by the number written in gainedCoin (0 when it is no number).
  void Gain();
  void WinCoin(std::int32_t value);

 protected:
  void EachFrame() override;

 private:
  void Start(std::int32_t value);
  engine::Routine C_AfterGain();
};

}  // namespace Behaviours
