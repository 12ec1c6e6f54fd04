#pragma once
// The celebration popup's model (shown after an item is bought with coins):
// Close() closes the popup registered in the game scene's module.

#include "engine/core/Callback.h"

namespace Models {

class ShowAnimModel {
 public:
  engine::Callback<> CloseAction;  // kept; the popup closes without it

  void Initialize() {}
  void Close();
};

}  // namespace Models
