#pragma once
// The level map shown between missions, as far as the mission flow needs
// it: Initialize keeps the level and the continue action, and the continue
// button runs that action once. The map's pages, pins and its other buttons
// are not part of this view yet.

#include <cstdint>

#include "engine/core/Callback.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
template <typename T>
class ComponentType;
namespace ui {
class Button;
}  // namespace ui
}  // namespace engine

namespace Views {

class MapView final : public engine::Component {
 public:
  static void Describe(engine::ComponentType<MapView>& type);

  engine::Ref<engine::ui::Button> continueButton;
  engine::Callback<> continueCallback;
  std::int32_t playedLevel = 0;

  void Initialize(std::int32_t lastPlayedLevel, engine::Callback<> onContinueClicked);
  // Runs the continue action once (a second tap does nothing).
  void ContinueButtonClick();

 protected:
  void OnEnabled() override;
  void OnDisabled() override;
};

}  // namespace Views
