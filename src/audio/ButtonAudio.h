#pragma once
// Gives a button its tap: a light haptic tick (Selection) and a tap sound,
// or the scope-mode switch sound for the vision button. Connects to the
// button (`_button`, else the Button on its own object) when created.
//
// AttachToButtons gives every button under a root that has none its
// ButtonAudio, so screens built from layout files tap without listing it.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
template <typename T>
class ComponentType;
class SceneObject;
namespace ui {
class Button;
}  // namespace ui
}  // namespace engine

namespace Behaviours {

class ButtonAudio final : public engine::Component {
 public:
  static void Describe(engine::ComponentType<ButtonAudio>& type);

  engine::Ref<engine::ui::Button> _button;
  bool visionButton = false;

  void OnClick();

  // Adds a ButtonAudio to every button on or under `root` (inactive ones
  // included) that has none; returns how many were added.
  static int AttachToButtons(engine::SceneObject& root);

 protected:
  void OnCreated() override;
  void OnDestroyed() override;
};

}  // namespace Behaviours
