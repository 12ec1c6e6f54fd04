#pragma once
// The no-internet popup's model: Opened is true while the popup is bound;
// Close() runs CloseAction when one is set. The game sets none, so the
// player cannot dismiss the popup: it closes when the connection returns
// (UIManager::ToggleNoInternetConnectionPopup).

#include "engine/core/Callback.h"

namespace Models {

class NoInternetConnectionModel {
 public:
  engine::Callback<> CloseAction;
  bool Opened = false;

  void Close() { CloseAction.Invoke(); }
};

}  // namespace Models
