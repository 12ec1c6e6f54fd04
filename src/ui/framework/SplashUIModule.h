#pragma once
// The start-up scene's screens (the consent and update popups; see
// ScreenModule), reached through SplashUIModule::Instance().

#include "ui/framework/ScreenModule.h"

namespace engine {
template <typename T>
class ComponentType;
}  // namespace engine

namespace Veldmark::Core {

class SplashUIModule final : public ScreenModule<SplashUIModule> {
 public:
  static void Describe(engine::ComponentType<SplashUIModule>& type);
};

}  // namespace Veldmark::Core
