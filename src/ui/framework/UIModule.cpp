/*
 * Publishes the screen list and the initialization operation of two modules, the scene's and the
 * splash's, to reflection. Both use the same two names, each bound to its own class's members.
 */
#include "ui/framework/UIModule.h"

#include "engine/reflect/ComponentRegistry.h"
#include "ui/framework/SplashUIModule.h"

namespace Veldmark::Core {

void UIModule::Describe(engine::ComponentType<UIModule>& type) {
  type.Field("viewModels", &UIModule::viewModels);
  type.Operation("InitializeModule", &UIModule::InitializeModule);
}

void SplashUIModule::Describe(engine::ComponentType<SplashUIModule>& type) {
  type.Field("viewModels", &SplashUIModule::viewModels);
  type.Operation("InitializeModule", &SplashUIModule::InitializeModule);
}

}  // namespace Veldmark::Core
