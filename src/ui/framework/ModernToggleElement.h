#pragma once
// An on/off switch whose knob slides between two marker positions.
//
// Set(isOn) jumps: it stops a running slide, stores the state, shows onKnob
// (on) or offKnob (off), raises StateChanged(state) (also when the state did
// not change) and puts the knob at the `opened` (on) or `closed` (off)
// marker. A tap slides the knob toward the other state unless a slide runs:
// progress starts at how far the knob already is along the way, grows by
// real frame time / animationDuration each frame, and the first time it
// passes one half the knob pictures switch and StateChanged(final state) is
// raised; at the end the knob sits on the target marker and the state is
// stored. Positions are the interface positions of the knob and markers.

#include "engine/core/Callback.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/routines/Routine.h"
#include "engine/ui/PointerHandler.h"

namespace engine {
template <typename T>
class ComponentType;
class SceneObject;
namespace ui {
class UiRect;
}  // namespace ui
}  // namespace engine

namespace Views {

class ModernToggleElement final : public engine::Component, public engine::ui::PointerHandler {
 public:
  static void Describe(engine::ComponentType<ModernToggleElement>& type);

  engine::CallbackList<bool> StateChanged;
  bool state = false;
  float animationDuration = 0.2f;
  engine::Ref<engine::ui::UiRect> knob;
  engine::Ref<engine::ui::UiRect> closed;
  engine::Ref<engine::ui::UiRect> opened;
  engine::Ref<engine::SceneObject> offKnob;
  engine::Ref<engine::SceneObject> onKnob;

  void Set(bool isOn);
  // What a tap does.
  void Toggle();
  bool IsAnimating() const { return static_cast<bool>(animation_); }

 protected:
  bool HandlesPress() const override { return true; }
  void OnClick(const engine::ui::PointerEvent& event) override;

 private:
  engine::Routine C_Toggle(bool finalState);
  void ShowKnobs(bool on);

  engine::RoutineHandle animation_;
};

}  // namespace Views
