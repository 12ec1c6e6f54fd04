#pragma once
// The cross-promotion popup's view model, with the three slots' promotion
// lists read from the content file named by `promotions` (see
// CrossPromoItem.h) when it is created. Bind connects each slot's button to
// its follow action and the close and no-thanks buttons to closing the
// popup (CloseAction runs once it has closed), and stores each promotion
// it shows as shown; Unbind disconnects them. Pages open through the URL
// opener (the desktop's unless one is set).

#include <memory>
#include <string>
#include <vector>

#include "engine/platform/IUrlOpener.h"
#include "ui/framework/ViewModel.h"
#include "ui/screens/crosspromo/CrossPromoModel.h"
#include "ui/screens/crosspromo/CrossPromoView.h"

namespace engine {
template <typename T>
class ComponentType;
}  // namespace engine

namespace ViewModels {

class CrossPromoViewModel final
    : public Veldmark::Core::ViewModel<Views::CrossPromoView, Models::CrossPromoModel> {
 public:
  static void Describe(engine::ComponentType<CrossPromoViewModel>& type);

  // The promotions file under the content folder; empty: none.
  std::string promotions;
  std::vector<Models::CrossPromoItem> promoSmallWinItems;
  std::vector<Models::CrossPromoItem> promoLargeWinItems;
  std::vector<Models::CrossPromoItem> promoSmallMapItems;

  void Initialize() override;
  void Bind() override;
  void Unbind() override {}
  void SetCloseAction(engine::Callback<> action) override {
    Model().CloseAction = std::move(action);
  }

  void InitializeCrossPromo() { Model().Initialize(); }
  void SmallMapButtonAction() { Model().SmallMapPromoClickAction(); }
  void SmallWinButtonAction() { Model().SmallWinPromoClickAction(); }
  void LargeWinButtonAction() { Model().LargeWinPromoClickAction(); }

  // True while the large-win list has a promotion neither followed nor
  // shown: the map offers the popup only then.
  bool HasPromotionToShow() const;

  void SetUrlOpener(std::unique_ptr<engine::IUrlOpener> opener) { opener_ = std::move(opener); }
  engine::IUrlOpener& UrlOpener();

 protected:
  void OnCreated() override;

 private:
  std::unique_ptr<engine::IUrlOpener> opener_;
};

}  // namespace ViewModels

namespace Controls {

// A stand-alone promotion component the rest of the game does not use: an
// icon, a download button and the promoted apps; DownloadAPP opens the fixed
// `downloadUrl` (http and https only) whatever its argument.
class CrossPromotionController final : public engine::Component {
 public:
  static void Describe(engine::ComponentType<CrossPromotionController>& type);

  struct APP {
    std::string _gameIcon;
    std::string _gameUrlIOS;
    std::string gameUrlGoogle;
    std::string _crossEventIOS;
    std::string _crossEventGoogle;
  };

  engine::Ref<engine::ui::Image> staticIcon;
  engine::Ref<engine::ui::Button> downloadButton;
  std::vector<APP> apps;
  std::string downloadUrl;

  void DownloadAPP(std::string_view url);
  void SetUrlOpener(std::unique_ptr<engine::IUrlOpener> opener) { opener_ = std::move(opener); }

 private:
  std::unique_ptr<engine::IUrlOpener> opener_;
};

}  // namespace Controls
