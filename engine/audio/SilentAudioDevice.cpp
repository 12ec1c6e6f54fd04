#include "engine/audio/SilentAudioDevice.h"

#include "engine/audio/Mixer.h"

#include <algorithm>
#include <cmath>

namespace engine {

SilentAudioDevice::SilentAudioDevice(Mixer& mixer) : mixer_(mixer) {}

int SilentAudioDevice::SampleRate() const {
  return mixer_.SampleRate();
}

void SilentAudioDevice::Advance(double realSeconds) {
  lastPeak_ = 0;
  if (!(realSeconds > 0)) return;
  // Whole frames only; the remainder carries into the next call so that the
  // voices keep exact time over many frames.
  double wanted = realSeconds * mixer_.SampleRate() + carry_;
  double whole = std::floor(wanted);
  carry_ = wanted - whole;
  auto frames = static_cast<std::size_t>(whole);
  if (frames == 0) return;
  if (scratch_.size() < frames * 2) scratch_.resize(frames * 2);
  mixer_.Mix(scratch_.data(), frames);
  for (std::size_t i = 0; i < frames * 2; ++i)
    lastPeak_ = std::max(lastPeak_, std::abs(scratch_[i]));
}

}  // namespace engine
