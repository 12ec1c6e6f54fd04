#pragma once
// The audio engine service: the mixer, its output device, the one listener
// and the registry of the enabled sources. Add one to the world
// (World::AddService); AudioSource and AudioListener components find it.
//
// Device: SDL's default output device, unless AudioSettings::forceSilent is
// set, the environment variable SNIPER_SILENT_AUDIO is set to anything but
// "" or "0", or the device does not open (no SDL audio, no sound card, a CI
// machine). Then the silent device plays nothing but advances every voice
// by the frame's real time in Update, so that the game runs the same with or
// without sound. One info line says which device is used.
//
// Clock: playback runs on real time, like a sound card: slow motion and the
// pause do not slow a clip down (the game lowers the pitch itself, and mutes
// while paused). On the silent device a clip started during a frame has
// advanced by that frame's real time when the frame's Update is done.
//
// Per frame (Update, after the other services): enabled sources' volume,
// pitch, loop, mute and position relative to the listener are copied to
// their voices, then the silent device advances. Changes to a source's fields
// so reach the sound at the latest at the end of the frame; Play and
// PlayOneShot start at once with the values of the moment.
//
// Clips by name: the game's sounds are made in code at start-up and
// registered here (RegisterClip), so that sources set up in content files
// name them (AudioSource::clipName).
//
// Main thread only, except the mixer's own audio-thread side.

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioPlayRecord.h"
#include "engine/audio/Mixer.h"
#include "engine/core/Handle.h"
#include "engine/core/WorldService.h"

#include <cstddef>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class AudioListener;
class AudioSource;

struct AudioSettings {
  bool forceSilent = false;  // headless runs and tests: always the silent device
  int sampleRate = 48000;    // asked of the device; it may grant another
  int bufferFrames = 1024;   // frames per device callback (latency)
};

class AudioSystem final : public WorldService {
 public:
  static constexpr const char* kSilentEnvVar = "SNIPER_SILENT_AUDIO";
  static constexpr std::size_t kMaxPlayRecords = 1024;

  explicit AudioSystem(AudioSettings settings = {});
  ~AudioSystem() override;
  AudioSystem(const AudioSystem&) = delete;
  AudioSystem& operator=(const AudioSystem&) = delete;

  int Order() const override { return 100; }
  void Update(World& world) override;

  bool IsSilent() const { return device_->IsSilent(); }
  AudioDevice& Device() { return *device_; }
  Mixer& GetMixer() { return mixer_; }

  // The listener's volume: scales everything, [0, 1].
  void SetMasterVolume(float volume) { mixer_.SetMasterGain(volume); }
  float MasterVolume() const { return mixer_.MasterGain(); }

  // The enabled listener, or empty. With none, spatial sources are heard as
  // if they were not spatial.
  Ref<AudioListener> Listener() const { return listener_; }

  // What was started (Play, PlayOneShot), oldest first; the newest
  // kMaxPlayRecords are kept.
  const std::deque<AudioPlayRecord>& PlayLog() const { return playLog_; }
  void ClearPlayLog() { playLog_.clear(); }
  // How many entries of the play log name that clip.
  std::size_t PlayCount(std::string_view clipName) const;
  // Whether any voice is playing that clip now.
  bool IsClipPlaying(std::string_view clipName) const;

  // --- Clips by name ------------------------------------------------------
  // Makes `clip` known as `name`, replacing a clip registered before under
  // that name. An empty name or a null clip is refused with a warning.
  void RegisterClip(std::string name, AudioClipPtr clip);
  // The clip registered as `name`, or null.
  AudioClipPtr FindClip(std::string_view name) const;
  std::size_t ClipCount() const { return clips_.size(); }

  // --- Used by the components -------------------------------------------
  void RegisterSource(AudioSource& source);
  void UnregisterSource(AudioSource& source);
  // The newest enabled listener wins; a warning says when two are enabled.
  void SetListener(AudioListener& listener);
  void ClearListener(AudioListener& listener);
  // The voice parameters of `source` now, a one-shot's scale included.
  VoiceParams ParamsFor(const AudioSource& source, float volumeScale) const;
  void Record(AudioPlayRecord record);

 private:
  void Sync(AudioSource& source);

  Mixer mixer_;  // declared first: the device refers to it
  std::unique_ptr<AudioDevice> device_;
  std::vector<Ref<AudioSource>> sources_;  // enabled sources, in enabling order
  Ref<AudioListener> listener_;
  std::deque<AudioPlayRecord> playLog_;
  std::map<std::string, AudioClipPtr, std::less<>> clips_;
};

}  // namespace engine
