/*
 * Sends pointer taps through Click, so that a tap and a direct call pass the same interactable
 * check.
 */
#include "ui/framework/CustomButtonElement.h"

#include "engine/reflect/ComponentRegistry.h"
#include "engine/core/SceneObject.h"

namespace Views {

void CustomButtonElement::Describe(engine::ComponentType<CustomButtonElement>& type) {
  type.Field("onClick", &CustomButtonElement::onClick);
  type.Field("blackens", &CustomButtonElement::blackens);
  type.Field("interactable", &CustomButtonElement::interactable);
  type.Operation("SetInteractable", &CustomButtonElement::SetInteractable);
}

void CustomButtonElement::SetInteractable(bool state) {
  // The overlays change only with the flag: until the first change they stay as the scene set
  // them, so their initial state has to match the initial interactable.
  if (interactable == state) return;
  interactable = state;
  for (const auto& blacken : blackens) {
    if (blacken) blacken->SetActive(!interactable);
  }
}

void CustomButtonElement::Click() {
  if (interactable) onClick.Invoke();
}

void CustomButtonElement::OnClick(const engine::ui::PointerEvent& event) {
  (void)event;
  Click();
}

}  // namespace Views
