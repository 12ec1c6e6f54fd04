#pragma once
// The rate-us popup's view model. Bind connects the close (and later)
// button to RateUsModel::Close, shows the asking text and hides the thanking
// one, paints every star clear and connects each to Rate(its number, from
// 1). Rate(value) swaps the texts, paints stars 1..value white (those above
// keep their colour) and, when value reaches the model's PassThreshold,
// runs the store's review flow (RateUsReviewController) as a routine of
// this view model; a lower rating does nothing more. Unbind disconnects
// everything Bind connected.

#include <cstdint>

#include "ui/framework/ViewModel.h"
#include "ui/screens/rateus/RateUsModel.h"
#include "ui/screens/rateus/RateUsView.h"

namespace engine {
template <typename T>
class ComponentType;
}  // namespace engine

namespace ViewModels {

class RateUsViewModel final
    : public Veldmark::Core::ViewModel<Views::RateUsView, Models::RateUsModel> {
 public:
  static void Describe(engine::ComponentType<RateUsViewModel>& type);

  void Bind() override;
  void Unbind() override {}
  void SetCloseAction(engine::Callback<> action) override {
    Model().CloseAction = std::move(action);
  }

  void Rate(std::int32_t value);
};

}  // namespace ViewModels
