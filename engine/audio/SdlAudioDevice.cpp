/*
 * Opens an SDL output device whose callback pulls each buffer from a Mixer. The granted rate
 * reaches the mixer before the device is unpaused, so the first callback already mixes at the
 * right speed. The device holds the mixer by reference, so the mixer must outlive it.
 */
#include "engine/audio/SdlAudioDevice.h"

#include "engine/audio/Mixer.h"

#include <SDL.h>

namespace engine {

std::unique_ptr<SdlAudioDevice> SdlAudioDevice::Open(Mixer& mixer, int sampleRate, int bufferFrames,
                                                     std::string& whyNot) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    whyNot = SDL_GetError();
    return nullptr;
  }
  std::unique_ptr<SdlAudioDevice> device(new SdlAudioDevice(mixer));
  SDL_AudioSpec want{};
  want.freq = sampleRate;
  want.format = AUDIO_F32SYS;
  want.channels = 2;
  want.samples = static_cast<Uint16>(bufferFrames);
  want.callback = &SdlAudioDevice::Callback;
  // SDL hands this address back to Callback, so the object must stay where it is on the heap while
  // the device is open.
  want.userdata = device.get();
  SDL_AudioSpec have{};
  // Only the rate may differ from what is asked: SDL converts anything else.
  SDL_AudioDeviceID id =
      SDL_OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
  if (id == 0) {
    whyNot = SDL_GetError();
    // device_ is still 0, so the destructor will skip this call.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  device->device_ = id;
  device->sampleRate_ = have.freq;
  const char* driver = SDL_GetCurrentAudioDriver();
  device->driver_ = driver != nullptr ? driver : "";
  mixer.SetSampleRate(have.freq);
  SDL_PauseAudioDevice(id, 0);
  return device;
}

SdlAudioDevice::~SdlAudioDevice() {
  if (device_ != 0) {
    // Closing waits for a callback in progress, so the mixer is free after.
    SDL_CloseAudioDevice(device_);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
}

void SdlAudioDevice::Callback(void* self, std::uint8_t* stream, int bytes) {
  auto* device = static_cast<SdlAudioDevice*>(self);
  // One frame is two floats, 8 bytes: 4096 bytes hold 512 frames.
  const auto frames = static_cast<std::size_t>(bytes) / (2 * sizeof(float));
  device->mixer_.Mix(reinterpret_cast<float*>(stream), frames);
}

}  // namespace engine
