#pragma once
// Haptic feedback: the engine service game code asks for a short pulse of a
// given kind. The world owns the implementation (World::AddService); game
// code finds it with World::GetService<Haptics>().
//
// A request is fire-and-forget: the implementation plays the kind's own
// pattern where the device has a haptic actuator and does nothing otherwise.
// It never falls back to a plain vibration, and HapticKind::None plays
// nothing. Main thread only.

#include "engine/core/WorldService.h"
#include "engine/haptics/HapticKind.h"

namespace engine {

class Haptics : public WorldService {
 public:
  // Plays one pulse of `kind` (nothing for None or an unknown value).
  virtual void Play(HapticKind kind) = 0;
  // Whether pulses reach an actuator on this device.
  virtual bool IsSupported() const = 0;
};

}  // namespace engine
