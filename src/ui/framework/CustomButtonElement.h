#pragma once
// A tappable element whose disabled look is a set of objects laid over it:
// a tap raises onClick only while interactable; SetInteractable shows every
// `blackens` object exactly while the element is not interactable (and does
// nothing when the state does not change).

#include <vector>

#include "engine/core/Callback.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/PointerHandler.h"

namespace engine {
template <typename T>
class ComponentType;
class SceneObject;
}  // namespace engine

namespace Views {

class CustomButtonElement final : public engine::Component, public engine::ui::PointerHandler {
 public:
  static void Describe(engine::ComponentType<CustomButtonElement>& type);

  engine::CallbackList<> onClick;
  std::vector<engine::Ref<engine::SceneObject>> blackens;
  bool interactable = true;

  void SetInteractable(bool state);
  // What a tap does.
  void Click();

 protected:
  bool HandlesPress() const override { return true; }
  void OnClick(const engine::ui::PointerEvent& event) override;
};

}  // namespace Views
