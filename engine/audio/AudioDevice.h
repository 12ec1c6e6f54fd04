#pragma once
// Where the mixer's output goes: the sound card through SDL, or nowhere (the
// silent device). The audio system owns its device; the device refers to
// the system's mixer, which outlives it.

namespace engine {

class AudioDevice {
 public:
  virtual ~AudioDevice() = default;
  // True for the device that plays nothing.
  virtual bool IsSilent() const = 0;
  // Output frames per second.
  virtual int SampleRate() const = 0;
  // Called once a frame on the main thread with the frame's real seconds. A
  // device that pulls frames on its own thread ignores it; the silent device
  // mixes (and so advances every voice by) that much time here.
  virtual void Advance(double realSeconds) { (void)realSeconds; }
};

}  // namespace engine
