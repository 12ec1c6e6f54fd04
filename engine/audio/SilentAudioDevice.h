#pragma once
// The device that plays nothing: used headless, in tests, when no sound
// device opens, or when silence is asked for. Once a frame it mixes the
// frame's real time into a scratch buffer and drops it, so voices advance,
// end and loop exactly as they would on a sound card, and what played can be
// asserted. Main thread only.

#include "engine/audio/AudioDevice.h"

#include <vector>

namespace engine {

class Mixer;

class SilentAudioDevice final : public AudioDevice {
 public:
  explicit SilentAudioDevice(Mixer& mixer);

  bool IsSilent() const override { return true; }
  int SampleRate() const override;
  void Advance(double realSeconds) override;

  // The largest absolute sample of the last Advance (for tests of levels).
  float LastPeak() const { return lastPeak_; }

 private:
  Mixer& mixer_;
  std::vector<float> scratch_;
  double carry_ = 0;  // fraction of a frame not mixed yet
  float lastPeak_ = 0;
};

}  // namespace engine
