#pragma once
// The update popup: Bind connects the update button to opening the store
// page (through the URL opener: http and https only) and, unless the update
// is forced, shows the close button and connects it to closing the popup
// with the model's CloseAction; a forced update hides the close button and
// centres the update button, which then stands alone.
//
// The opener is the system's unless one is set (tests, the bot).

#include <memory>
#include <optional>

#include "engine/math/Vec2.h"
#include "engine/platform/IUrlOpener.h"
#include "ui/framework/ViewModel.h"
#include "ui/screens/update/ForceOfferUpdateModel.h"
#include "ui/screens/update/ForceOfferUpdateView.h"

namespace engine {
template <typename T>
class ComponentType;
}  // namespace engine

namespace ViewModels {

class ForceOfferUpdateViewModel final
    : public Veldmark::Core::ViewModel<Views::ForceOfferUpdateView, Models::ForceOfferUpdateModel> {
 public:
  static void Describe(engine::ComponentType<ForceOfferUpdateViewModel>& type);

  void Initialize() override;
  void Bind() override;
  void Unbind() override {}
  void SetCloseAction(engine::Callback<> action) override {
    Model().CloseAction = std::move(action);
  }
  void SetUrlOpener(std::unique_ptr<engine::IUrlOpener> opener) { opener_ = std::move(opener); }

 private:
  void OpenStorePage();

  std::unique_ptr<engine::IUrlOpener> opener_;
  // The update button's place in the layout, beside the close button.
  std::optional<engine::Vec2> updateHome_;
};

}  // namespace ViewModels
