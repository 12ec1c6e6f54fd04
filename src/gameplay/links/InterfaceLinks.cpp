/*
 * Turns gameplay's requests into writes on the screen models and calls on the interface manager
 * and the shop. Interface() picks the current world's installed links or the one shared
 * SceneLinks, which keeps no pointers and looks its targets up again on every call. Calls made
 * during play use lookups that settle for what exists, while the mission flow's calls may bring
 * the screen module into being. A missing target turns a command into a no-op and a question into
 * null, false, an empty handle or no value.
 */
#include "gameplay/links/InterfaceLinks.h"

#include "engine/core/SafeInt.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/core/WorldService.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/OpacityGroup.h"
#include "engine/ui/UiRect.h"
#include "persistence/PlayerData.h"
#include "ui/UIManager.h"
#include "ui/framework/UIModule.h"
#include "ui/screens/defeat/DefeatModel.h"
#include "ui/screens/lootbox/LootBoxManager.h"
#include "ui/screens/map/MapView.h"
#include "ui/screens/shop/ShopManager.h"
#include "ui/screens/shop/ShopViewModel.h"
#include "ui/screens/topbar/TopBarModel.h"
#include "ui/screens/victory/VictoryModel.h"

namespace Links {
namespace {

using Managers::UIManager;
using Veldmark::Core::UIModule;

// --- Finding the screens ---------------------------------------------------------
// The player, the rifle and the hit zones only use what exists. The game
// manager's mission flow asks the screen module for itself (made on demand),
// and counts the scene as having screens when it has an interface manager.

template <typename TModel>
TModel* ExistingModel() {
  // FindInstance, not Instance: a shot or a hit in a scene without screens must not create the
  // module as a side effect.
  UIModule* module = UIModule::FindInstance();
  return module != nullptr ? module->GetModel<TModel>() : nullptr;
}

// The mission flow's counterpart of ExistingModel: Instance() makes the module on demand, so a
// model can be reset before any screen has used it.
template <typename TModel>
TModel* MissionModel() {
  UIModule* module = UIModule::Instance();
  return module != nullptr ? module->GetModel<TModel>() : nullptr;
}

// The interface manager is looked for first, and the || stops there when it is absent, so merely
// asking whether a scene has screens never makes a screen module in one that has none. The module
// is made only once a manager is found.
UIManager* SceneInterface() {
  engine::World* world = engine::World::Current();
  if (world == nullptr) return nullptr;
  auto* ui = world->FindFirstObjectOfType<UIManager>();
  if (ui == nullptr || UIModule::Instance() == nullptr) return nullptr;
  return ui;
}

// Closes the popup through the module, by its model type, so the interface manager isn't needed; a
// popup the module doesn't know is skipped.
template <typename TModel>
void ClosePopup() {
  UIModule* module = UIModule::Instance();
  if (module == nullptr) return;
  if (auto* popup = module->GetByModel<TModel>()) popup->Close({});
}

// The scene's own links. Stateless: one instance serves every world.
class SceneLinks final : public InterfaceLinks {
 public:
  void SetClip(std::int32_t bullets) override {
    if (auto* topBar = ExistingModel<Models::TopBarModel>()) topBar->Bullet = bullets;
  }
  void ShowMountedWeapon(const std::string& name) override {
    if (auto* topBar = ExistingModel<Models::TopBarModel>()) topBar->MountedWeapon = name;
  }
  void ShowMoney(std::int32_t coins) override {
    if (auto* topBar = ExistingModel<Models::TopBarModel>()) {
      // The amount goes in before the flag, so whatever reacts to the flag already finds the new
      // coins.
      topBar->Money = coins;
      topBar->ShowMoney = true;
    }
  }
  void SetSettingsButton(bool shown) override {
    if (auto* topBar = ExistingModel<Models::TopBarModel>()) topBar->SettingsButtonState = shown;
  }
  void SetTouchLines(bool left, bool right) override {
    if (auto* topBar = ExistingModel<Models::TopBarModel>()) {
      topBar->LeftTouchLine = left;
      topBar->RightTouchLine = right;
    }
  }

  void AddHeadMoney(std::int32_t amount) override {
    if (auto* victory = ExistingModel<Models::VictoryModel>()) {
      // Saturating, so a long run of bonuses stops at the limit instead of wrapping: 2147483600
      // plus 100 gives 2147483647, not a negative sum.
      victory->HeadMoney = engine::SaturatingAdd(victory->HeadMoney.Value(), amount);
    }
  }
  void AddExMoney(std::int32_t amount) override {
    if (auto* victory = ExistingModel<Models::VictoryModel>()) {
      victory->ExMoney = engine::SaturatingAdd(victory->ExMoney.Value(), amount);
    }
  }
  // No value means there is no victory model, which a caller can tell apart from a level that has
  // earned 0.
  std::optional<std::int32_t> EarnedMoney() override {
    if (auto* victory = MissionModel<Models::VictoryModel>()) return victory->EarnedMoney.Value();
    return std::nullopt;
  }
  void ClearVictoryCounters() override {
    if (auto* victory = MissionModel<Models::VictoryModel>()) {
      victory->EarnedMoney = 0;
      victory->ExMoney = 0;
      victory->HeadMoney = 0;
      victory->LevelComplete = 0;
    }
  }

  void SetCrossHairShown(bool shown) override {
    auto* ui = UIManager::FindInstance();
    if (ui == nullptr) return;
    // The crosshair is held by handle and can be gone while the manager still lives, hence the
    // second check.
    if (engine::SceneObject* crossHair = ui->crossHair.Get()) crossHair->SetActive(shown);
  }
  engine::SceneObject* CrossHair() override {
    auto* ui = UIManager::FindInstance();
    return ui != nullptr ? ui->crossHair.Get() : nullptr;
  }
  engine::SceneObject* InGamePanel() override {
    auto* ui = UIManager::FindInstance();
    engine::ui::UiRect* panel = ui != nullptr ? ui->InGamePanel.Get() : nullptr;
    return panel != nullptr ? &panel->Object() : nullptr;
  }
  void ShowHeadDistance(const std::string& text) override {
    if (auto* ui = UIManager::FindInstance()) ui->ShowHeadDistanceIndicator(text);
  }
  void HideHeadDistance() override {
    if (auto* ui = UIManager::FindInstance()) ui->HideHeadDistanceIndicator();
  }

  // Without a defeat model the answer is false, and asking doesn't create one; ClearContinue, part
  // of the mission flow, may.
  bool ContinueBought() override {
    const auto* defeat = ExistingModel<Models::DefeatModel>();
    return defeat != nullptr && defeat->AdSuccess;
  }
  void ClearContinue() override {
    if (auto* defeat = MissionModel<Models::DefeatModel>()) defeat->AdSuccess = false;
  }

  void InitializeScreens() override {
    if (Managers::ShopManager* shop = Managers::ShopManager::Instance()) shop->Initialize();
    if (UIManager* ui = UIManager::Instance()) ui->InitializeUi();
  }
  bool HasScreens() override { return SceneInterface() != nullptr; }
  bool HasFade() override {
    UIManager* ui = SceneInterface();
    return ui != nullptr && static_cast<bool>(ui->_fade);
  }
  bool HasMap() override {
    UIManager* ui = SceneInterface();
    return ui != nullptr && static_cast<bool>(ui->_mapView);
  }
  // Without screens `onClosed` is dropped, not run, so a flow that waits for it has to check
  // HasScreens() first. The same holds for the callbacks of ShowDefeatPopup and ShowMap.
  void ShowVictoryPopup(std::int32_t reward, engine::Callback<> onClosed, bool bonus) override {
    if (UIManager* ui = SceneInterface()) ui->ShowVictoryPopup(reward, std::move(onClosed), bonus);
  }
  void CloseVictoryPopup() override { ClosePopup<Models::VictoryModel>(); }
  void CollectLootBox(std::int32_t level) override {
    const Managers::LootBoxManager* boxes = Managers::LootBoxManager::Instance();
    if (boxes == nullptr) return;
    // Null means no box is owed for this level, so there is nothing to collect.
    if (Models::LootBoxData* box = boxes->OwedLootBox(level)) box->Collect();
  }
  bool ShowLootBoxPopup(std::int32_t level, engine::Callback<> onContinue) override {
    UIManager* ui = SceneInterface();
    // The && keeps `onContinue` untouched when there is no interface; on false the caller carries
    // on by itself, since nothing here will run it.
    return ui != nullptr && ui->CheckAndShowLootBoxPopup(level, std::move(onContinue));
  }
  void ShowDefeatPopup(engine::Callback<> onDone) override {
    if (UIManager* ui = SceneInterface()) ui->ShowDefeatPopup(std::move(onDone), false);
  }
  void CloseDefeatPopup() override { ClosePopup<Models::DefeatModel>(); }
  engine::TweenHandle FadeIn(float duration) override {
    UIManager* ui = SceneInterface();
    // The empty handle stands for "no fade to wait for", so the awaiting routine needs no separate
    // case for a scene without screens.
    return ui != nullptr ? ui->FadeIn({}, {}, duration) : engine::TweenHandle{};
  }
  engine::TweenHandle FadeOut(float duration) override {
    UIManager* ui = SceneInterface();
    return ui != nullptr ? ui->FadeOut({}, {}, duration) : engine::TweenHandle{};
  }
  void ShowMap(engine::Callback<> onContinueClicked) override {
    if (UIManager* ui = SceneInterface()) ui->ShowMap(std::move(onContinueClicked));
  }
  void HideMap() override {
    if (UIManager* ui = SceneInterface()) ui->HideMap();
  }
  void ShowNoInternetPopup(bool shown) override {
    if (UIManager* ui = SceneInterface()) ui->ToggleNoInternetConnectionPopup(shown);
  }
  bool AnyPopupActive() override {
    // FindInstance rather than SceneInterface(), so that polling this during play never makes the
    // screen module.
    auto* ui = UIManager::FindInstance();
    return ui != nullptr && ui->AnyPopupActive();
  }

  void ItemVisionOnLevel(Enumerations::Visions levelVision) override {
    ViewModels::ShopViewModel::ItemVisionOnLevel(levelVision);
  }
  const Models::ShopItemModel* ShopEntry(std::string_view itemId) override {
    auto* shop = Managers::ShopManager::FindInstance();
    return shop != nullptr ? shop->Find(itemId) : nullptr;
  }
  void UnlockAndSelect(Enumerations::ShopItemCategory category, std::string_view itemId) override {
    auto* shop = Managers::ShopManager::FindInstance();
    if (shop == nullptr) {
      // A scene without a shop keeps the selection in the player data alone.
      if (category == Enumerations::ShopItemCategory::Armor) {
        Managers::PlayerData::SetSelectedArmor(itemId);
      } else {
        Managers::PlayerData::SetSelectedGun(itemId);
      }
      return;
    }
    // Unlocked before it is selected, so the selection never points at an item that is still
    // locked.
    shop->UnlockItem(itemId);
    shop->SetSelected(category, itemId);
  }
  void SetScopePicture(const std::string& picture) override {
    auto* ui = UIManager::FindInstance();
    engine::SceneObject* crossHair = ui != nullptr ? ui->crossHair.Get() : nullptr;
    // An empty name keeps the picture already drawn instead of blanking the reticle.
    if (crossHair == nullptr || picture.empty()) return;
    // The image under the crosshair's mask is the reticle.
    auto* mask = crossHair->GetComponentInChildren<engine::ui::Mask>(/*includeInactive=*/true);
    if (mask == nullptr) return;
    engine::SceneObject& masked = mask->Object();
    // Only direct children of the mask are tried, and the first with an Image takes the picture,
    // so the order of the children decides which one is the reticle.
    for (std::size_t i = 0; i < masked.ChildCount(); ++i) {
      if (auto* image = masked.Child(i)->GetComponent<engine::ui::Image>()) {
        image->picture = picture;
        return;
      }
    }
  }
};

// The links a test put in place, owned by the world.
class InstalledLinks final : public engine::WorldService {
 public:
  std::unique_ptr<InterfaceLinks> links;
};

}  // namespace

// The current world is consulted on every call, so the answer follows a change of world. Don't
// keep the reference: a later Install() destroys the links it replaces. With no world, or a
// service holding null links, the scene's own answer.
InterfaceLinks& Interface() {
  static SceneLinks scene;
  if (engine::World* world = engine::World::Current()) {
    if (auto* installed = world->GetService<InstalledLinks>(); installed && installed->links) {
      return *installed->links;
    }
  }
  return scene;
}

// The world owns the service and the service owns the links. A second call reuses the service and
// swaps its content; passing null brings the scene's own links back.
void Install(engine::World& world, std::unique_ptr<InterfaceLinks> links) {
  auto* installed = world.GetService<InstalledLinks>();
  if (installed == nullptr) installed = &world.AddService(std::make_unique<InstalledLinks>());
  installed->links = std::move(links);
}

}  // namespace Links
