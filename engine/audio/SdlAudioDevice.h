#pragma once
// The sound card, through SDL's audio device: 32-bit float stereo at the rate
// SDL grants. SDL calls the mixer from its own audio thread.
//
// Opening initialises SDL's audio subsystem (reference-counted by SDL, so it
// coexists with the window's video subsystem) and closing quits it again.

#include "engine/audio/AudioDevice.h"

#include <cstdint>
#include <memory>
#include <string>

namespace engine {

class Mixer;

class SdlAudioDevice final : public AudioDevice {
 public:
  // Opens the default output device asking for `sampleRate` and a buffer of
  // `bufferFrames`, sets the mixer to the granted rate and starts playing.
  // On failure returns null and puts SDL's reason into `whyNot`.
  static std::unique_ptr<SdlAudioDevice> Open(Mixer& mixer, int sampleRate, int bufferFrames,
                                              std::string& whyNot);
  ~SdlAudioDevice() override;
  SdlAudioDevice(const SdlAudioDevice&) = delete;
  SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;

  bool IsSilent() const override { return false; }
  int SampleRate() const override { return sampleRate_; }
  // The SDL driver in use ("pulseaudio", "alsa", "dummy", …).
  const std::string& DriverName() const { return driver_; }

 private:
  explicit SdlAudioDevice(Mixer& mixer) : mixer_(mixer) {}
  static void Callback(void* self, std::uint8_t* stream, int bytes);

  Mixer& mixer_;
  std::uint32_t device_ = 0;
  int sampleRate_ = 0;
  std::string driver_;
};

}  // namespace engine
