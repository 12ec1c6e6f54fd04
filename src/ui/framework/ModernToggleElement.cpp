/*
 * Runs a two-state switch in which Set and the C_Toggle routine both move the knob, swap its
 * pictures and notify listeners. The handle animation_ ties them together: it blocks a second
 * slide, lets Set stop the current one, and is cleared when the slide ends.
 */
#include "ui/framework/ModernToggleElement.h"

#include <algorithm>
#include <cmath>

#include "engine/reflect/ComponentRegistry.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/math/Vec2.h"
#include "engine/ui/UiRect.h"

namespace Views {

void ModernToggleElement::Describe(engine::ComponentType<ModernToggleElement>& type) {
  type.Field("state", &ModernToggleElement::state);
  type.Field("animationDuration", &ModernToggleElement::animationDuration);
  type.Field("knob", &ModernToggleElement::knob);
  type.Field("closed", &ModernToggleElement::closed);
  type.Field("opened", &ModernToggleElement::opened);
  type.Field("offKnob", &ModernToggleElement::offKnob);
  type.Field("onKnob", &ModernToggleElement::onKnob);
  type.Operation("Set", &ModernToggleElement::Set);
  type.Operation("Toggle", &ModernToggleElement::Toggle);
}

void ModernToggleElement::ShowKnobs(bool on) {
  if (onKnob) onKnob->SetActive(on);
  if (offKnob) offKnob->SetActive(!on);
}

void ModernToggleElement::Set(bool isOn) {
  // The slide must stop first, or it would go on moving the knob and later store its own final
  // state over this one.
  if (animation_) {
    StopRoutine(animation_);
    animation_ = {};
  }
  state = isOn;
  ShowKnobs(state);
  StateChanged.Invoke(state);
  const engine::Ref<engine::ui::UiRect>& marker = state ? opened : closed;
  if (knob && marker) knob->position = marker->position;
}

void ModernToggleElement::Toggle() {
  if (animation_) return;
  animation_ = StartRoutine(C_Toggle(!state));
}

void ModernToggleElement::OnClick(const engine::ui::PointerEvent& event) {
  (void)event;
  Toggle();
}

engine::Routine ModernToggleElement::C_Toggle(bool finalState) {
  if (!knob || !opened || !closed) {
    // Nothing to slide: just take the new state.
    ShowKnobs(finalState);
    // Here and in the slide, listeners are told before `state` is stored, so they must use the
    // argument; Set stores first.
    StateChanged.Invoke(finalState);
    state = finalState;
    animation_ = {};
    co_return;
  }
  // Both ends are copied once, so later marker moves don't bend a running slide.
  const engine::Vec2 from = finalState ? closed->position : opened->position;
  const engine::Vec2 to = finalState ? opened->position : closed->position;
  const float span = engine::Distance(from, to);
  // With ends at 0 and 40 and the knob at 10, t starts at 0.25. Markers at the same spot give 1,
  // which skips the loop and avoids dividing by zero.
  float t = span > 0 ? engine::Distance(knob->position, from) / span : 1.0f;
  bool switched = false;
  while (t < 1.0f) {
    // The knob is checked each frame because it may be gone after the wait.
    if (!knob) break;
    const float c = std::clamp(t, 0.0f, 1.0f);
    knob->position = {from.x + (to.x - from.x) * c, from.y + (to.y - from.y) * c};
    if (!switched && t > 0.5f) {
      switched = true;
      ShowKnobs(finalState);
      StateChanged.Invoke(finalState);
    }
    // A zero or negative duration becomes one millisecond, which keeps the division valid.
    const float seconds = animationDuration > 0 ? animationDuration : 1e-3f;
    t += GetWorld().GetTime().UnscaledDeltaTime() / seconds;
    co_await engine::NextFrame{};
  }
  // A long frame can carry t from 0.4 past 1 and end the loop before the halfway switch, so it is
  // made up here.
  if (!switched) {
    ShowKnobs(finalState);
    StateChanged.Invoke(finalState);
  }
  if (knob) knob->position = to;
  animation_ = {};
  state = finalState;
}

}  // namespace Views
