#pragma once
// Interface links for gameplay tests: every call does nothing and every
// question answers as a scene without screens would (no money earned, no
// continue bought, no popup, no fade, no shop entry). A test derives from
// it and overrides only the calls it watches or answers differently, so a
// new link needs a line here and nowhere else.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "gameplay/links/InterfaceLinks.h"

namespace links_testing {

class FakeInterfaceLinks : public Links::InterfaceLinks {
 public:
  void SetClip(std::int32_t) override {}
  void ShowMoney(std::int32_t) override {}
  void SetSettingsButton(bool) override {}
  void SetTouchLines(bool, bool) override {}
  void AddHeadMoney(std::int32_t) override {}
  void AddExMoney(std::int32_t) override {}
  std::optional<std::int32_t> EarnedMoney() override { return std::nullopt; }
  void ClearVictoryCounters() override {}
  void SetCrossHairShown(bool) override {}
  void ShowHeadDistance(const std::string&) override {}
  void HideHeadDistance() override {}
  bool ContinueBought() override { return false; }
  void ClearContinue() override {}
  void InitializeScreens() override {}
  bool HasScreens() override { return false; }
  bool HasFade() override { return false; }
  bool HasMap() override { return false; }
  void ShowVictoryPopup(std::int32_t, engine::Callback<>, bool) override {}
  void CloseVictoryPopup() override {}
  void CollectLootBox(std::int32_t) override {}
  bool ShowLootBoxPopup(std::int32_t, engine::Callback<>) override { return false; }
  void ShowDefeatPopup(engine::Callback<>) override {}
  void CloseDefeatPopup() override {}
  engine::TweenHandle FadeIn(float) override { return {}; }
  engine::TweenHandle FadeOut(float) override { return {}; }
  void ShowMap(engine::Callback<>) override {}
  void HideMap() override {}
  void ShowNoInternetPopup(bool) override {}
  bool AnyPopupActive() override { return false; }
  void ItemVisionOnLevel(Enumerations::Visions) override {}
  const Models::ShopItemModel* ShopEntry(std::string_view) override { return nullptr; }
  void UnlockAndSelect(Enumerations::ShopItemCategory, std::string_view) override {}
  void SetScopePicture(const std::string&) override {}
};

}  // namespace links_testing
