/*
 * Fills a component registry with the types of the screens, giving each class a text name by which
 * content can refer to it. The function only makes Register and RegisterEnum calls on the registry
 * it is handed; it keeps no state and creates no screen itself. Views and view models are separate
 * entries, because a view model reaches its view through a designer-set reference
 * (ViewModel::view) and does not build one. A plain model such as GDPRPermissionModel needs no
 * entry, since its view model makes it with make_unique.
 */
#include "ui/screens/ScreenComponents.h"

#include "engine/core/SceneObject.h"
#include "engine/reflect/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollArea.h"
#include "engine/ui/Text.h"
#include "ui/framework/OnOffIndicator.h"
#include "ui/screens/dailyreward/DailyRewardView.h"
#include "ui/screens/dailyreward/DailyRewardViewModel.h"
#include "ui/screens/defeat/DefeatView.h"
#include "ui/screens/defeat/DefeatViewModel.h"
#include "ui/screens/leaderboard/LeaderBoardView.h"
#include "ui/screens/leaderboard/LeaderBoardViewModel.h"
#include "ui/screens/lootbox/BoxBar.h"
#include "ui/screens/lootbox/ChestUI.h"
#include "ui/screens/lootbox/LootBoxView.h"
#include "ui/screens/lootbox/LootBoxViewModel.h"
#include "ui/screens/map/GenerateLevelList.h"
#include "ui/screens/map/LevelPinView.h"
#include "ui/screens/map/MapView.h"
#include "ui/screens/nointernet/NoInternetConnectionView.h"
#include "ui/screens/nointernet/NoInternetConnectionViewModel.h"
#include "ui/screens/rankup/RankManager.h"
#include "ui/screens/rankup/RankUpViewModel.h"
#include "ui/screens/rankup/RankView.h"
#include "ui/screens/settings/SettingsView.h"
#include "ui/screens/settings/SettingsViewModel.h"
#include "ui/screens/shop/NewShopManager.h"
#include "ui/screens/shop/ShopView.h"
#include "ui/screens/shop/ShopViewModel.h"
#include "ui/screens/showcase/ScreenShowcase.h"
#include "ui/screens/topbar/SlidingPanel.h"
#include "ui/screens/topbar/TopBarView.h"
#include "ui/screens/topbar/TopBarViewModel.h"
#include "ui/screens/update/ForceOfferUpdateView.h"
#include "ui/screens/update/ForceOfferUpdateViewModel.h"
#include "ui/screens/consent/GDPRPermissionView.h"
#include "ui/screens/consent/GDPRPermissionViewModel.h"
#include "ui/screens/crosspromo/CrossPromoViewModel.h"
#include "ui/screens/rateus/RateUsReviewController.h"
#include "ui/screens/rateus/RateUsViewModel.h"
#include "ui/screens/victory/VictoryView.h"
#include "ui/screens/victory/VictoryViewModel.h"
#include "ui/screens/wincoin/WinCoinScript.h"

// The names are literals, not derived from the types, so renaming a class in C++ leaves its
// content name alone, while editing a literal cuts off content that still uses the old one. The
// namespace is left out: Views::MapView is registered as "MapView", so two classes that differ
// only by namespace would ask for the same name.
void RegisterMissionScreens(engine::ComponentRegistry& registry) {
  registry.Register<Views::SlidingPanel>("SlidingPanel");
  registry.Register<Views::TopBarView>("TopBarView");
  registry.Register<ViewModels::TopBarViewModel>("TopBarViewModel");
  registry.Register<Views::MapView>("MapView");
  registry.Register<Views::LevelPinView>("LevelPinView");
  registry.Register<Behaviours::GenerateLevelList>("GenerateLevelList");
  registry.Register<Views::VictoryView>("VictoryView");
  registry.Register<ViewModels::VictoryViewModel>("VictoryViewModel");
  // No header above is named after LootBoxBehaviour, nor after RankUpView, RateUsView or
  // CrossPromotionController further down. Their declarations arrive through the headers of other
  // classes, so an include may still be needed when the class it is named after is no longer
  // registered.
  registry.Register<Behaviours::LootBoxBehaviour>("LootBoxBehaviour");
  registry.Register<Behaviours::ChestUI>("ChestUI");
  registry.Register<Behaviours::BoxBar>("BoxBar");
  registry.Register<Views::LootBoxView>("LootBoxView");
  registry.Register<ViewModels::LootBoxViewModel>("LootBoxViewModel");
  registry.Register<Views::DefeatView>("DefeatView");
  registry.Register<ViewModels::DefeatViewModel>("DefeatViewModel");
  registry.Register<Views::NoInternetConnectionView>("NoInternetConnectionView");
  registry.Register<ViewModels::NoInternetConnectionViewModel>("NoInternetConnectionViewModel");
  registry.Register<Views::SettingsView>("SettingsView");
  registry.Register<ViewModels::SettingsViewModel>("SettingsViewModel");
  registry.Register<Views::ForceOfferUpdateView>("ForceOfferUpdateView");
  registry.Register<ViewModels::ForceOfferUpdateViewModel>("ForceOfferUpdateViewModel");
  // The popup needs this entry and the next one together: with no GDPRPermissionView in its view
  // field, the view model's Open logs the missing view and returns before Activated is raised.
  registry.Register<Views::GDPRPermissionView>("GDPRPermissionView");
  registry.Register<ViewModels::GDPRPermissionViewModel>("GDPRPermissionViewModel");
  registry.Register<Behaviours::WinCoinScript>("WinCoinScript");
  // An enum has no Describe function to list its values, so they are spelled out here as pairs of
  // text and enumerator. A category added to ShopItemCategory needs a pair of its own to be known
  // by name.
  registry.RegisterEnum<Enumerations::ShopItemCategory>(
      "ShopItemCategory", {{"SniperGun", Enumerations::ShopItemCategory::SniperGun},
                           {"Armor", Enumerations::ShopItemCategory::Armor}});
  registry.Register<Managers::NewShopManager>("NewShopManager");
  registry.Register<Views::ShopView>("ShopView");
  registry.Register<Views::ShopItemElement>("ShopItemElement");
  registry.Register<Views::ShopCategoryButton>("ShopCategoryButton");
  registry.Register<ViewModels::ShopViewModel>("ShopViewModel");
  registry.Register<Behaviours::ScreenShowcase>("ScreenShowcase");
  registry.Register<Managers::RankManager>("RankManager");
  registry.Register<Views::RankView>("RankView");
  registry.Register<Views::RankUpView>("RankUpView");
  registry.Register<ViewModels::RankUpViewModel>("RankUpViewModel");
  registry.Register<Views::LeaderBoardItemElement>("LeaderBoardItemElement");
  registry.Register<Views::LeaderBoardView>("LeaderBoardView");
  registry.Register<ViewModels::LeaderBoardViewModel>("LeaderBoardViewModel");
  // Registered as a component although it sits among the models, unlike GDPRPermissionModel, which
  // is a plain struct; it therefore has to keep meeting what Register asks of a component type.
  registry.Register<Models::DailyRewardItemModel>("DailyRewardItemModel");
  registry.Register<Views::DailyRewardView>("DailyRewardView");
  registry.Register<ViewModels::DailyRewardViewModel>("DailyRewardViewModel");
  registry.Register<Views::RateUsView>("RateUsView");
  registry.Register<ViewModels::RateUsViewModel>("RateUsViewModel");
  registry.Register<Controls::RateUsReviewController>("RateUsReviewController");
  registry.Register<Views::CrossPromoView>("CrossPromoView");
  registry.Register<ViewModels::CrossPromoViewModel>("CrossPromoViewModel");
  registry.Register<Controls::CrossPromotionController>("CrossPromotionController");
}
