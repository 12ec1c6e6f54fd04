#pragma once
// The chest-and-key screen, a standalone widget: a row of chests, each
// showing a coin amount, and a row of keys. Each chest tapped spends a key
// and adds its amount; when the last key is spent the chests stop taking
// taps, the star shows, the winnings are added to the stored total
// (PlayerData::ChestTotalCoin) and counted up on screen, 5 coins a frame;
// 2 s of real time later the star goes and the continue button shows.
//
// When it starts the total shows the stored one and every chest text gets a
// random amount, 25 to 100 in steps of 5. winCoin(value) pays and counts up
// `value` coins without keys. ChestReset() loads the scene "UIFullScene".
// Main thread only.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"
#include "engine/random/Random.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace engine {
template <typename T>
class ComponentType;
}  // namespace engine

namespace Behaviours {

class ChestUI final : public engine::Component {
 public:
  static void Describe(engine::ComponentType<ChestUI>& type);

  static inline engine::Ref<ChestUI> chestUI;

  engine::Ref<engine::ui::Button> contBtn;
  std::vector<engine::Ref<engine::ui::Text>> coinQuantities;  // one per chest
  engine::Ref<engine::SceneObject> starImg;
  engine::Ref<engine::ui::Text> winCoinTx;
  engine::Ref<engine::ui::Text> totCoinTx;
  std::vector<engine::Ref<engine::SceneObject>> keyList;
  std::vector<engine::Ref<engine::ui::Button>> chestButList;
  std::vector<engine::Ref<engine::SceneObject>> openChestList;

  std::int32_t gainedCoin = 0;
  std::int32_t newCoin = 0;
  std::int32_t oldCoin = 0;
  float tempCoin = 0;
  float coinCount = 0;
  float lowCount = 0;
  bool control = false;
  std::int32_t i = 0;  // the next key to spend
  std::int32_t amount = 0;

  // A chest's button: adds the amount its text shows, then spends a key.
  void GetCoin(const engine::ui::Text& text);
  void openChest();
  void winCoin(std::int32_t value);
  void ChestReset();

  // The random amounts' source (seeded for tests).
  void Seed(std::uint64_t seed) { random_ = engine::Random(seed); }

 protected:
  void OnCreated() override;
  void OnStarted() override;
  void EachFrame() override;
  void OnDestroyed() override;

 private:
  void StartCountUp(std::int32_t coins);

  engine::Random random_{0xc4e57};
};

}  // namespace Behaviours
