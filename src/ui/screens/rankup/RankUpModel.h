#pragma once
// The rank-up screen's model: the close action the interface manager gives
// it (run when the screen has closed). Close closes the screen first.

#include "engine/core/Callback.h"

namespace Models {

class RankUpModel {
 public:
  engine::Callback<> CloseAction;
  void Close();
};

}  // namespace Models
