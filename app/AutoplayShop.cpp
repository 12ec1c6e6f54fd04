/*
 * Runs a shop visit as a small state machine that moves on by at most one stage per call of Pick.
 * A visit starts on the map by fixing the target rifle; later calls compare its name with the text
 * on the page, turn pages, buy or give up, and close the popup. The popup's own state drives the
 * way back to Idle, so a popup that closes while browsing ends the visit too.
 */
#include "AutoplayShop.h"

#include "catalogue/ItemData.h"
#include "catalogue/WeaponItem.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/ui/CanvasSystem.h"
#include "persistence/PlayerData.h"
#include "ui/screens/shop/ShopManager.h"

namespace app {
namespace {

// The rifle pages a visit steps through at most before it gives up.
constexpr int kMaxPages = 16;

// The length test comes first: without it the subtraction would wrap for a text shorter than the
// ending.
bool EndsWith(std::string_view text, std::string_view end) {
  return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

}  // namespace

std::string AutoplayShop::ChooseRifle() const {
  auto* shop = Managers::ShopManager::Instance();
  if (shop == nullptr) return {};
  const std::int32_t coins = Managers::PlayerData::Coin();
  const std::int32_t level = Managers::PlayerData::LastPlayedLevel();
  // With no rifle selected, -1 lets a rifle of zero damage win.
  std::int32_t best = -1;
  if (const auto* entry = shop->GetSelectedItem(Enumerations::ShopItemCategory::SniperGun)) {
    if (const auto* rifle = dynamic_cast<const Models::WeaponItem*>(entry->Item())) {
      best = rifle->gunDamege;
    }
  }
  std::string choice;
  for (const Models::ShopItemModel* entry : shop->WeaponItemList()) {
    const auto* rifle = dynamic_cast<const Models::WeaponItem*>(entry->Item());
    if (rifle == nullptr || shop->IsUnlocked(rifle->id)) continue;
    if (level < entry->showLevelId || entry->Cost() > coins) continue;
    // Strictly greater, so of equal rifles the first listed stays. With 40 selected and 55, 55 and
    // 70 listed, the last too dear, the first 55 is chosen.
    if (rifle->gunDamege > best) {
      best = rifle->gunDamege;
      choice = rifle->id;
    }
  }
  return choice;
}

const engine::ui::VisibleElement* AutoplayShop::Find(
    const std::vector<engine::ui::VisibleElement>& buttons, std::string_view name) const {
  for (const auto& b : buttons) {
    if (b.name == name && b.interactable) return &b;
  }
  return nullptr;
}

AutoplayShop::Answer AutoplayShop::Pick(const std::vector<engine::ui::VisibleElement>& buttons,
                                        bool mapShowing, bool shopOpen) {
  auto* canvas = world_.GetService<engine::ui::CanvasSystem>();
  switch (stage_) {
    case Stage::Idle: {
      if (!mapShowing || shopOpen) return {};
      const std::int32_t level = Managers::PlayerData::LastPlayedLevel();
      if (level == visitedLevel_) return {};
      const engine::ui::VisibleElement* shopButton = Find(buttons, "ShopButton");
      if (shopButton == nullptr) return {};  // not shown yet: the map's other rules go on
      // Marked before the choice, so a level with nothing worth buying is not looked at again. A
      // missing shop button returns earlier and leaves the level open for a later call.
      visitedLevel_ = level;
      target_ = ChooseRifle();
      if (target_.empty()) return {};
      auto* shop = Managers::ShopManager::Instance();
      targetName_ = shop->Find(target_)->Item()->itemName;
      engine::Log::Infof("[Autoplay]: shopping for rifle '{}' ({})", target_, targetName_);
      stage_ = Stage::Opening;
      pagesTurned_ = 0;
      return {true, shopButton};
    }
    case Stage::Opening:
      if (!shopOpen) return {true, nullptr};  // the popup is opening
      stage_ = Stage::Browsing;
      return {true, nullptr};
    case Stage::Browsing: {
      if (!shopOpen) {
        stage_ = Stage::Idle;
        return {};
      }
      // The stats panel names the rifle on the page.
      std::string shown;
      if (canvas != nullptr) {
        for (const auto& e : canvas->VisibleElements()) {
          if (EndsWith(e.path, "Stats/NameRow/Name")) shown = e.text;
        }
      }
      if (shown == targetName_) {
        if (const auto* buy = Find(buttons, "BuyButton")) {
          stage_ = Stage::Leaving;
          return {true, buy};
        }
        stage_ = Stage::Leaving;  // not buyable after all: leave
        return {true, nullptr};
      }
      // After 16 turns without the name the visit ends. A call that finds no next button still
      // counts as a turn, so browsing cannot wait for ever.
      if (pagesTurned_ >= kMaxPages) {
        stage_ = Stage::Leaving;
        return {true, nullptr};
      }
      ++pagesTurned_;
      return {true, Find(buttons, "NextButton")};
    }
    case Stage::Leaving:
      if (!shopOpen) {
        stage_ = Stage::Idle;
        return {};
      }
      return {true, Find(buttons, "CloseCorner")};
  }
  return {};
}

}  // namespace app
