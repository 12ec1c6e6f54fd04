/*
 * Stands in for a haptic device by appending each playable request to a bounded queue, stamped
 * from the clocks that BeginFrame stores.
 */
#include "engine/haptics/RecordingHaptics.h"

#include "engine/core/World.h"

#include <algorithm>

namespace engine {

void RecordingHaptics::BeginFrame(World& world) {
  time_ = &world.GetTime();
}

void RecordingHaptics::Play(HapticKind kind) {
  // None, and values outside the enumeration, play nothing on any device.
  if (kind < HapticKind::Selection || kind >= HapticKind::None) return;
  HapticPulse pulse{kind, 0, 0};
  if (time_ != nullptr) {
    pulse.realTime = time_->RealTime();
    pulse.frame = time_->FrameCount();
  }
  pulses_.push_back(pulse);
  // A call adds at most one pulse, so one pop restores the limit: the 4097th drops the first.
  if (pulses_.size() > kMaxPulses) pulses_.pop_front();
}

std::size_t RecordingHaptics::Count(HapticKind kind) const {
  return static_cast<std::size_t>(std::count_if(
      pulses_.begin(), pulses_.end(), [kind](const HapticPulse& p) { return p.kind == kind; }));
}

}  // namespace engine
