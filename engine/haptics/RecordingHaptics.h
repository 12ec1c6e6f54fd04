#pragma once
// The desktop and headless haptics: plays nothing, and records every pulse
// that would have played so that tests and the autoplay bot can see them.
//
// Pulses carry the world's real time and frame count at the request once the
// service has been through a frame (0 before). The record keeps the newest
// kMaxPulses pulses; older ones are dropped, Count() included.

#include "engine/haptics/Haptics.h"

#include <cstddef>
#include <cstdint>
#include <deque>

namespace engine {

class Time;

struct HapticPulse {
  HapticKind kind = HapticKind::None;
  double realTime = 0;      // real seconds since the world started
  std::uint64_t frame = 0;  // the frame count when requested
};

class RecordingHaptics final : public Haptics {
 public:
  static constexpr std::size_t kMaxPulses = 4096;

  void Play(HapticKind kind) override;
  bool IsSupported() const override { return false; }

  const std::deque<HapticPulse>& Pulses() const { return pulses_; }
  // Recorded pulses of that kind.
  std::size_t Count(HapticKind kind) const;
  void Clear() { pulses_.clear(); }

  void BeginFrame(World& world) override;

 private:
  const Time* time_ = nullptr;  // the world's clocks; the world outlives its services
  std::deque<HapticPulse> pulses_;
};

}  // namespace engine
