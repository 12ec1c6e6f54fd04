#pragma once
// NewShopManager: a coin shop panel apart from the shop popup. Items are
// pictures bought with the legacy coin total ("totalCoinKey",
// PlayerData::TotalCoin) and then put in use; what is bought and in use is
// kept per item index ("buttonKey_N", "useKey_N") and the picture in use
// under "imageKey".
//
//   start       shows the picture in use and the total, and writes 0 to every
//               bought / in-use key that does not hold 1
//   each frame  a bought item hides its buy button and shows its use button
//               (interactable while not in use); an item not bought shows an
//               interactable buy button only while the total covers the
//               number in its price text, and never again once tapped; the
//               total counts down by 5 a frame after a purchase
//   Buy(i)      takes the price from the total (refused when the total does
//               not cover it), marks i bought and uses it
//   Use(i)      shows picture i, stores it and i in use, every other shown
//               use button's item not in use
//   LoseCoin(v) counts the total shown down by v without buying
//
// Designer-set: the pictures, the main image, the total's text, one buy and
// one use button and one price text per item. No screen of the game opens
// it; a scene that wants it wires it. Main thread only.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
template <typename T>
class ComponentType;
namespace ui {
class Button;
class Image;
class Text;
}  // namespace ui
}  // namespace engine

namespace Managers {

class NewShopManager final : public engine::Component {
 public:
  static void Describe(engine::ComponentType<NewShopManager>& type);

  std::vector<std::string> customImages;
  engine::Ref<engine::ui::Image> mainCustomImage;
  engine::Ref<engine::ui::Text> totalCoin;
  std::vector<engine::Ref<engine::ui::Button>> buyButtons;
  std::vector<engine::Ref<engine::ui::Button>> useButtons;
  std::vector<engine::Ref<engine::ui::Text>> priceTexts;

  void Buy(std::int32_t itemId);
  void Use(std::int32_t itemId);
  void LoseCoin(std::int32_t value);

 protected:
  void OnStarted() override;
  void EachFrame() override;

 private:
  std::int32_t Price(std::int32_t index) const;
  void ShowPicture(std::int32_t index);
  void CountDown(std::int32_t value);

  std::vector<bool> controlButton_;
  std::int32_t oldCoin_ = 0, newCoin_ = 0, lowCount_ = 0, coinCount_ = 0, tempCoin_ = 0;
  bool control_ = false;
};

}  // namespace Managers
