#pragma once
// The update popup's model (the start-up scene): the view model it closes
// (the one the start-up scene's module initialized it with), the action
// that runs when it has closed, and whether the update is forced (read
// once from the application settings, which do not change after start-up).
// Close() closes the popup with CloseAction as its completion.

#include "engine/core/Callback.h"
#include "engine/core/Handle.h"
#include "ui/framework/ViewModel.h"

namespace Models {

class ForceOfferUpdateModel {
 public:
  ForceOfferUpdateModel();

  engine::Ref<Veldmark::Core::ViewModel<>> _viewModel;
  engine::Callback<> CloseAction;
  bool forceUpdate = false;

  void Close();
};

}  // namespace Models
