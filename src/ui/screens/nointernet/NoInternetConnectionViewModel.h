#pragma once
// The no-internet popup: Bind marks the model Opened and connects the close
// control to the model's Close; Unbind clears Opened.

#include "ui/framework/ViewModel.h"
#include "ui/screens/nointernet/NoInternetConnectionModel.h"
#include "ui/screens/nointernet/NoInternetConnectionView.h"

namespace engine {
template <typename T>
class ComponentType;
}  // namespace engine

namespace ViewModels {

class NoInternetConnectionViewModel final
    : public Veldmark::Core::ViewModel<Views::NoInternetConnectionView,
                                       Models::NoInternetConnectionModel> {
 public:
  static void Describe(engine::ComponentType<NoInternetConnectionViewModel>& type);

  void Bind() override;
  void Unbind() override { Model().Opened = false; }
  void SetCloseAction(engine::Callback<> action) override {
    Model().CloseAction = std::move(action);
  }
};

}  // namespace ViewModels
