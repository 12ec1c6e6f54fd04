#pragma once
// Haptic feedback when the player allows it (PlayerData::VibrationEnabled):
// asks the world's haptics service for a pulse of the given kind; never a
// plain vibration. Kinds in use: Selection for button taps, Success for
// rifle shots, MediumImpact for explosions. Main thread only.

#include "engine/haptics/HapticKind.h"

namespace Managers {

class VibrationManager {
 public:
  VibrationManager() = delete;

  // Nothing when vibration is off, or when the current world has no
  // haptics service.
  static void Vibrate(engine::HapticKind type);
};

}  // namespace Managers
