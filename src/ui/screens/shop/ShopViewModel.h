#pragma once
// The shop popup's part in starting a level: the vision notice on the top
// bar and the lighting of the level's vision mode. Thermal and night rifles
// show the vision button with "THERMAL VISION ACTIVE" / "NIGHT VISION
// ACTIVE"; day and plain night levels hide it. The popup itself is not part
// of this build.

#include "core/Visions.h"

namespace ViewModels {

class ShopViewModel {
 public:
  ShopViewModel() = delete;

  // Called when a level starts, with the level's vision mode.
  static void ItemVisionOnLevel(Enumerations::Visions levelVision);
};

}  // namespace ViewModels
