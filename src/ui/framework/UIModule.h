#pragma once
// The game scene's screens (see ScreenModule): every view model of the
// scene's interface, reached through UIModule::Instance().

#include "ui/framework/ScreenModule.h"

namespace engine {
template <typename T>
class ComponentType;
}  // namespace engine

namespace Veldmark::Core {

class UIModule final : public ScreenModule<UIModule> {
 public:
  static void Describe(engine::ComponentType<UIModule>& type);
};

}  // namespace Veldmark::Core
