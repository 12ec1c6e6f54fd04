/*
 * Hooks a click handler to a button and, on each click, asks for a haptic tick and then a sound
 * from the audio manager. The handler is added on creation and removed on destruction.
 */
#include "audio/ButtonAudio.h"

#include <vector>

#include "audio/AudioManager.h"
#include "audio/VibrationManager.h"
#include "engine/reflect/ComponentRegistry.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"

namespace Behaviours {

void ButtonAudio::Describe(engine::ComponentType<ButtonAudio>& type) {
  type.Field("_button", &ButtonAudio::_button);
  type.Field("visionButton", &ButtonAudio::visionButton);
  type.Operation("OnClick", &ButtonAudio::OnClick);
}

void ButtonAudio::OnCreated() {
  if (!_button) _button = GetComponent<engine::ui::Button>();
  if (_button) _button->onClick.Add(engine::Callback<>::Bind(this, &ButtonAudio::OnClick));
}

void ButtonAudio::OnDestroyed() {
  // Binding the same object and method again identifies the callback added in OnCreated, so no
  // handle has to be stored.
  if (_button) _button->onClick.Remove(engine::Callback<>::Bind(this, &ButtonAudio::OnClick));
}

void ButtonAudio::OnClick() {
  // Comes before the manager check, so a tap is still felt when no AudioManager exists.
  Managers::VibrationManager::Vibrate(engine::HapticKind::Selection);
  Managers::AudioManager* audio = Managers::AudioManager::Instance();
  if (audio == nullptr) return;
  if (visionButton) {
    audio->VisionSound();
  } else {
    audio->ButtonClick();
  }
}

int ButtonAudio::AttachToButtons(engine::SceneObject& root) {
  std::vector<engine::ui::Button*> buttons;
  root.GetComponentsInChildren(buttons, true);
  int added = 0;
  for (engine::ui::Button* button : buttons) {
    // Skipping buttons already served makes repeated calls on the same root harmless: the second
    // adds none and returns 0.
    if (button->GetComponent<ButtonAudio>() != nullptr) continue;
    button->Object().AddComponent<ButtonAudio>()->_button = button;
    ++added;
  }
  return added;
}

}  // namespace Behaviours
