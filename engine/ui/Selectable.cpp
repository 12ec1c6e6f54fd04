/*
 * Tracks whether a touch holds the element and turns that into a tint and picture on a target
 * graphic. The pointer handlers change only pressed_ and the event system's selection; the state
 * is worked out afresh whenever it is asked for, and ApplyLook writes the result to the graphic.
 */
#include "engine/ui/Selectable.h"

#include "engine/reflect/ComponentRegistry.h"
#include "engine/core/World.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiRect.h"

namespace engine::ui {

bool Selectable::IsInteractable() const {
  if (!interactable || !IsActiveAndEnabled()) return false;
  const UiRect* rect = GetComponent<UiRect>();
  // Without a rect, or before its first layout, no group is asked and interaction is allowed.
  return rect == nullptr || !rect->IsLaidOut() || rect->GroupsAllowInteraction();
}

Selectable::State Selectable::CurrentState() const {
  // Disabled wins over a held press, so switching interactable off in mid-press changes the look
  // at once.
  if (!IsInteractable()) return State::Disabled;
  return pressed_ ? State::Pressed : State::Normal;
}

Graphic* Selectable::LookTarget() const {
  if (Graphic* g = targetGraphic.Get()) return g;
  const UiRect* rect = GetComponent<UiRect>();
  return rect != nullptr ? rect->FirstGraphic() : GetComponent<Graphic>();
}

void Selectable::OnPointerDown(const PointerEvent& event) {
  (void)event;
  if (!IsInteractable()) return;
  pressed_ = true;
  if (CanvasSystem* system = GetWorld().GetService<CanvasSystem>()) {
    system->Events().SetSelected(this);
  }
}

void Selectable::OnPointerUp(const PointerEvent& event) {
  (void)event;
  // Cleared without asking IsInteractable, so a press that began before the element was disabled
  // still ends.
  pressed_ = false;
}

void Selectable::OnDisabled() {
  pressed_ = false;
}

void Selectable::ApplyLook() {
  Graphic* target = LookTarget();
  if (target == nullptr) return;
  const State state = CurrentState();
  switch (state) {
    case State::Normal:
      target->stateTint_ = normalColor;
      break;
    case State::Pressed:
      target->stateTint_ = pressedColor;
      break;
    case State::Disabled:
      target->stateTint_ = disabledColor;
      break;
  }
  // The picture is set in the Normal state too, so that one swapped in for Pressed or Disabled
  // does not outlast its state.
  static const std::string kOwn;
  const std::string* swap = &kOwn;
  if (state == State::Pressed) swap = &pressedPicture;
  if (state == State::Disabled) swap = &disabledPicture;
  target->SetStatePicture(*swap);
}

void Selectable::Describe(ComponentType<Selectable>& type) {
  type.Field("interactable", &Selectable::interactable)
      .Field("targetGraphic", &Selectable::targetGraphic)
      .Field("normalColor", &Selectable::normalColor)
      .Field("pressedColor", &Selectable::pressedColor)
      .Field("disabledColor", &Selectable::disabledColor)
      .Field("pressedPicture", &Selectable::pressedPicture)
      .Field("disabledPicture", &Selectable::disabledPicture);
  type.Operation("SetInteractable", &Selectable::SetInteractable);
}

}  // namespace engine::ui
