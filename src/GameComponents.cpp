/*
 * Binds the names used in content to the game's C++ component types and to the easing enum.
 * RegisterGameComponents passes one registry through each gameplay module's function, then through
 * the local helpers for enums, core components and screens, and finally the startup components. It
 * adds nothing from the engine itself, so a registry that needs both has to get the engine's types
 * separately, as MakeGameRegistry does. The registry is the only state that passes between these
 * steps.
 */
#include "GameComponents.h"

#include "audio/AudioManager.h"
#include "audio/ButtonAudio.h"
#include "audio/MusicSettings.h"
#include "engine/EngineComponents.h"
#include "engine/reflect/ComponentRegistry.h"
#include "engine/tween/Ease.h"
#include "gameplay/allies/AllyComponents.h"
#include "gameplay/enemies/EnemyComponents.h"
#include "gameplay/hazards/HazardComponents.h"
#include "gameplay/hits/HitComponents.h"
#include "gameplay/level/LevelComponents.h"
#include "gameplay/mounted/MountedComponents.h"
#include "gameplay/player/PlayerComponents.h"
#include "gameplay/props/PropComponents.h"
#include "gameplay/route/RouteComponents.h"
#include "gameplay/weapon/WeaponComponents.h"
#include "services/ads/AdControls.h"
#include "services/analytics/AdjustZetControl.h"
#include "startup/scene/StartupComponents.h"
#include "ui/UIManager.h"
#include "ui/framework/AnimatedView.h"
#include "ui/framework/CountDownManager.h"
#include "ui/framework/CustomButtonElement.h"
#include "ui/framework/LocalScaleXView.h"
#include "ui/framework/ModernToggleElement.h"
#include "ui/framework/OnOffIndicator.h"
#include "ui/framework/PageIndicatorElement.h"
#include "ui/framework/SimpleView.h"
#include "ui/framework/SliderView.h"
#include "ui/framework/SplashUIModule.h"
#include "ui/framework/TextView.h"
#include "ui/framework/UIModule.h"
#include "ui/screens/ScreenComponents.h"
#include "ui/screens/lootbox/LootBoxManager.h"
#include "ui/screens/shop/ShopManager.h"
#include "ui/screens/showanim/ShowAnimView.h"
#include "ui/screens/showanim/ShowAnimViewModel.h"

namespace {

// Content names an ease by the string, not by its number, so the enumerators can be reordered
// without touching content, while changing a string breaks the content that uses it.
void RegisterEnums(engine::ComponentRegistry& registry) {
  using engine::Ease;
  // The table holds Linear plus an In, Out and InOut form for each of ten curve families, 31
  // entries in all. A new enumerator has no name for content until it gets an entry here.
  registry.RegisterEnum<Ease>(
      "Ease", {{"Linear", Ease::Linear},          {"InSine", Ease::InSine},
               {"OutSine", Ease::OutSine},        {"InOutSine", Ease::InOutSine},
               {"InQuad", Ease::InQuad},          {"OutQuad", Ease::OutQuad},
               {"InOutQuad", Ease::InOutQuad},    {"InCubic", Ease::InCubic},
               {"OutCubic", Ease::OutCubic},      {"InOutCubic", Ease::InOutCubic},
               {"InQuart", Ease::InQuart},        {"OutQuart", Ease::OutQuart},
               {"InOutQuart", Ease::InOutQuart},  {"InQuint", Ease::InQuint},
               {"OutQuint", Ease::OutQuint},      {"InOutQuint", Ease::InOutQuint},
               {"InExpo", Ease::InExpo},          {"OutExpo", Ease::OutExpo},
               {"InOutExpo", Ease::InOutExpo},    {"InCirc", Ease::InCirc},
               {"OutCirc", Ease::OutCirc},        {"InOutCirc", Ease::InOutCirc},
               {"InBack", Ease::InBack},          {"OutBack", Ease::OutBack},
               {"InOutBack", Ease::InOutBack},    {"InElastic", Ease::InElastic},
               {"OutElastic", Ease::OutElastic},  {"InOutElastic", Ease::InOutElastic},
               {"InBounce", Ease::InBounce},      {"OutBounce", Ease::OutBounce},
               {"InOutBounce", Ease::InOutBounce}});
}

// Audio and haptics, the managers and the services' stand-ins.
void RegisterCoreComponents(engine::ComponentRegistry& registry) {
  // The string and the template argument are paired by hand, and the compiler can't tell when they
  // disagree. The strings leave out the C++ namespace, so classes with the same short name in two
  // namespaces would need different strings here.
  registry.Register<Managers::AudioManager>("AudioManager");
  registry.Register<Behaviours::ButtonAudio>("ButtonAudio");
  registry.Register<Behaviours::MusicSettings>("MusicSettings");
  registry.Register<Controls::AdControls>("AdControls");
  registry.Register<Controls::AdjustZetControl>("AdjustZetControl");
  // The shop and loot box managers are registered here with the other managers, although their
  // headers lie among the screens.
  registry.Register<Managers::ShopManager>("ShopManager");
  registry.Register<Managers::LootBoxManager>("LootBoxManager");
}

// The screen framework, its element views and the interface manager.
void RegisterScreenComponents(engine::ComponentRegistry& registry) {
  registry.Register<Veldmark::Views::AnimatedView>("AnimatedView");
  registry.Register<Veldmark::Views::SimpleView>("SimpleView");
  registry.Register<Veldmark::Core::UIModule>("UIModule");
  registry.Register<Veldmark::Core::SplashUIModule>("SplashUIModule");
  registry.Register<Views::TextView>("TextView");
  registry.Register<Views::SliderView>("SliderView");
  registry.Register<Views::LocalScaleXView>("LocalScaleXView");
  registry.Register<Views::OnOffIndicator>("OnOffIndicator");
  registry.Register<Views::PageIndicatorElement>("PageIndicatorElement");
  registry.Register<Views::CustomButtonElement>("CustomButtonElement");
  registry.Register<Views::ModernToggleElement>("ModernToggleElement");
  registry.Register<Managers::CountDownManager>("CountDownManager");
  // The view and its view model are two separate component types, so each needs its own entry
  // before content can name it.
  registry.Register<Views::ShowAnimView>("ShowAnimView");
  registry.Register<ViewModels::ShowAnimViewModel>("ShowAnimViewModel");
  registry.Register<Managers::UIManager>("UIManager");
  // The mission screens come in through a function of their own, so a caller of
  // RegisterScreenComponents gets them along with the framework's views.
  RegisterMissionScreens(registry);
}

}  // namespace

// Works on the caller's registry and neither creates nor keeps one. A new game module needs its
// registration call added here, otherwise its types stay unknown to registries built through
// MakeGameRegistry.
void RegisterGameComponents(engine::ComponentRegistry& registry) {
  // One call per game module's registration function.
  RegisterWeaponComponents(registry);
  RegisterPlayerComponents(registry);
  RegisterEnemyComponents(registry);
  RegisterHitComponents(registry);
  RegisterHazardComponents(registry);
  RegisterMountedComponents(registry);
  RegisterPropComponents(registry);
  RegisterLevelComponents(registry);
  RegisterRouteComponents(registry);
  RegisterAllyComponents(registry);
  // The last stretch covers what the gameplay modules don't register themselves: the easing names,
  // then audio, services and managers, then the interface.
  RegisterEnums(registry);
  RegisterCoreComponents(registry);
  RegisterScreenComponents(registry);
  Managers::RegisterStartupComponents(registry);
}

// Each call builds a separate registry and hands its ownership to the caller; nothing is cached
// between calls.
std::unique_ptr<engine::ComponentRegistry> MakeGameRegistry() {
  auto registry = std::make_unique<engine::ComponentRegistry>();
  // Engine and game types go into the same object, so content can mix both kinds under one set of
  // names.
  engine::RegisterEngineComponents(*registry);
  RegisterGameComponents(*registry);
  // Returning moves only the pointer. The registry stays at the same heap address, so references
  // taken to it during registration still point to it.
  return registry;
}
