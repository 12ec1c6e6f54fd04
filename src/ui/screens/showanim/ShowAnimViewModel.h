#pragma once
// The celebration popup: the smallest screen of the framework. Bind shows
// the close button and connects it to the model's Close; the connection is
// dropped when the popup unbinds.

#include "ui/framework/ViewModel.h"
#include "ui/screens/showanim/ShowAnimModel.h"
#include "ui/screens/showanim/ShowAnimView.h"

namespace engine {
template <typename T>
class ComponentType;
}  // namespace engine

namespace ViewModels {

class ShowAnimViewModel final
    : public Veldmark::Core::ViewModel<Views::ShowAnimView, Models::ShowAnimModel> {
 public:
  static void Describe(engine::ComponentType<ShowAnimViewModel>& type);

  void Bind() override;
  void Unbind() override {}
};

}  // namespace ViewModels
