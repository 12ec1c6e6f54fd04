#pragma once
// The rate-us popup's model: the close action its opener gives it and the
// lowest rating that starts the store's review flow. Close runs the close
// action and nothing else: whoever opens the popup closes it in that action.

#include <cstdint>

#include "engine/core/Callback.h"

namespace Models {

class RateUsModel {
 public:
  engine::Callback<> CloseAction;
  std::int32_t PassThreshold = 5;

  void Close() { CloseAction.Invoke(); }
};

}  // namespace Models
