#pragma once
// The game scene's screens (see ScreenModule): every view model of the
// scene's interface, reached through UIModule::Instance().
//
// Screen<T>() and CloseScreen<T>() reach one screen from its model without
// creating the module: a model closes its own popup through them, and its
// close action still runs when the scene has no such screen.

#include "ui/framework/ScreenModule.h"

namespace engine {
template <typename T>
class ComponentType;
}  // namespace engine

namespace Veldmark::Core {

class UIModule final : public ScreenModule<UIModule> {
 public:
  static void Describe(engine::ComponentType<UIModule>& type);

  // The module's screen of type T, or null (no module alive, or no such
  // screen registered).
  template <typename T>
  static T* Screen() {
    UIModule* module = HasInstance() ? Instance() : nullptr;
    return module != nullptr ? module->Get<T>() : nullptr;
  }
  // Closes the screen of type T with `action` run once it has closed; runs
  // `action` at once without that screen.
  template <typename T>
  static void CloseScreen(const engine::Callback<>& action) {
    if (T* screen = Screen<T>()) {
      screen->Close(action);
    } else {
      action.Invoke();
    }
  }
};

}  // namespace Veldmark::Core
