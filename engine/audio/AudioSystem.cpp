/*
 * Connects enabled sources and one listener to the mixer, and the mixer to an output device. The
 * constructor tries SDL unless silence is asked for and falls back to the silent device, so later
 * calls can use device_ unchecked. Sources and listeners enter and leave as they are enabled and
 * disabled. Each Update recomputes the voices' parameters and then advances the device. ParamsFor
 * serves both the start of a voice and this refresh, so the two follow the same gain, pan and
 * pitch rules.
 */
#include "engine/audio/AudioSystem.h"

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SdlAudioDevice.h"
#include "engine/audio/SilentAudioDevice.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/math/Mathf.h"
#include "engine/math/Vec3.h"

#include <algorithm>
#include <cstdlib>
#include <string>

namespace engine {
namespace {

bool SilenceAskedByEnvironment() {
  const char* value = std::getenv(AudioSystem::kSilentEnvVar);
  // Only an exact "0" or an empty value leaves sound on; "false" would also silence it.
  return value != nullptr && *value != '\0' && std::string_view(value) != "0";
}

}  // namespace

// --- Set-up --------------------------------------------------------------------

AudioSystem::AudioSystem(AudioSettings settings) : mixer_(settings.sampleRate) {
  if (settings.forceSilent) {
    Log::Info("[Audio]: silent audio device (sound off for this run)");
  } else if (SilenceAskedByEnvironment()) {
    Log::Infof("[Audio]: silent audio device ({} is set)", kSilentEnvVar);
  } else {
    std::string whyNot;
    auto sdl = SdlAudioDevice::Open(mixer_, settings.sampleRate,
                                    std::clamp(settings.bufferFrames, 64, 8192), whyNot);
    if (sdl) {
      Log::Infof("[Audio]: {} Hz stereo on \"{}\"", sdl->SampleRate(), sdl->DriverName());
      device_ = std::move(sdl);
    } else {
      Log::Infof("[Audio]: no sound device ({}); the game goes on without sound", whyNot);
    }
  }
  // Reached with no device on all three silent paths: forced, asked by the environment, or SDL
  // failing to open.
  if (!device_) device_ = std::make_unique<SilentAudioDevice>(mixer_);
}

AudioSystem::~AudioSystem() {
  // The device goes first: once it is closed no callback touches the mixer.
  device_.reset();
  mixer_.StopAll();
}

// --- Registry ------------------------------------------------------------------

void AudioSystem::RegisterSource(AudioSource& source) {
  Ref<AudioSource> ref(&source);
  // A source registered twice would be synced twice per frame.
  if (std::find(sources_.begin(), sources_.end(), ref) == sources_.end()) sources_.push_back(ref);
}

void AudioSystem::UnregisterSource(AudioSource& source) {
  // Refs to sources that no longer exist are swept out along the way.
  std::erase_if(sources_,
                [&source](const Ref<AudioSource>& r) { return !r || r.Get() == &source; });
}

void AudioSystem::SetListener(AudioListener& listener) {
  if (listener_ && listener_.Get() != &listener) {
    Log::Warningf("[{}]: another audio listener is enabled ({}); this one is used from now on",
                  listener.DisplayName(), listener_->DisplayName());
  }
  listener_ = Ref<AudioListener>(&listener);
}

void AudioSystem::ClearListener(AudioListener& listener) {
  // A listener that was already replaced must not clear its successor. When the current one goes,
  // no earlier listener takes over until it is enabled again.
  if (listener_.Get() == &listener) listener_.Reset();
}

void AudioSystem::Record(AudioPlayRecord record) {
  playLog_.push_back(std::move(record));
  // Dropping the oldest entry bounds the log, so PlayCount covers only the plays still kept.
  if (playLog_.size() > kMaxPlayRecords) playLog_.pop_front();
}

std::size_t AudioSystem::PlayCount(std::string_view clipName) const {
  return static_cast<std::size_t>(
      std::count_if(playLog_.begin(), playLog_.end(),
                    [clipName](const AudioPlayRecord& r) { return r.clipName == clipName; }));
}

bool AudioSystem::IsClipPlaying(std::string_view clipName) const {
  for (const VoiceInfo& v : mixer_.Voices()) {
    if (v.clipName == clipName) return true;
  }
  return false;
}

// --- Clips by name -----------------------------------------------------------

void AudioSystem::RegisterClip(std::string name, AudioClipPtr clip) {
  if (name.empty() || !clip) {
    Log::Warningf("[Audio]: cannot register {} as clip \"{}\"", clip ? "a clip" : "no clip", name);
    return;
  }
  // Sources that already hold the replaced clip keep it alive and go on using it until they
  // resolve the name again.
  clips_[std::move(name)] = std::move(clip);
}

AudioClipPtr AudioSystem::FindClip(std::string_view name) const {
  auto it = clips_.find(name);
  return it != clips_.end() ? it->second : nullptr;
}

// --- Per frame -----------------------------------------------------------------

VoiceParams AudioSystem::ParamsFor(const AudioSource& source, float volumeScale) const {
  float gain = source.mute ? 0.0f : Clamp01(source.volume) * std::max(0.0f, volumeScale);
  float pan = 0;  // -1 left, +1 right
  const float blend = Clamp01(source.spatialBlend);
  if (blend > 0 && listener_) {
    const Transform& ear = listener_->GetTransform();
    const Vec3 toSource = source.GetTransform().Position() - ear.Position();
    const float distance = Length(toSource);
    const float near = std::max(0.0f, source.minDistance);
    // Keeping far at or above near means the division below runs only for a distance strictly
    // between them, so it never divides by zero.
    const float far = std::max(near, source.maxDistance);
    float attenuation = 1;
    if (distance >= far) {
      attenuation = distance > near ? 0.0f : 1.0f;
    } else if (distance > near) {
      // With near 2, far 10 and distance 4 this gives 1 - 2/8 = 0.75; a blend of 0.5 then softens
      // it to 0.875.
      attenuation = 1 - (distance - near) / (far - near);
    }
    gain *= LerpUnclamped(1, attenuation, blend);
    // At the listener's own position there is no direction to normalize, so the pan stays centred.
    // A pan of 0.5 halves the left side and leaves the right at full gain.
    if (distance > kEpsilon) pan = Dot(toSource / distance, ear.Right()) * blend;
  }
  // Balance rather than a constant-power law: a centred source plays at full
  // gain on both sides, as a non-spatial one does.
  return VoiceParams{gain * std::min(1.0f, 1 - pan), gain * std::min(1.0f, 1 + pan),
                     std::clamp(source.pitch, 0.0f, Mixer::kMaxPitch), source.loop};
}

void AudioSystem::Sync(AudioSource& source) {
  if (source.voice_ != 0) {
    if (mixer_.IsActive(source.voice_)) {
      mixer_.Set(source.voice_, ParamsFor(source, 1));
    } else {
      // The voice has ended, so its id is dropped and the source counts as not playing.
      source.voice_ = 0;
    }
  }
  std::erase_if(source.oneShots_,
                [this](const AudioSource::OneShot& s) { return !mixer_.IsActive(s.id); });
  for (const AudioSource::OneShot& s : source.oneShots_) {
    VoiceParams p = ParamsFor(source, s.volumeScale);
    // ParamsFor copies the source's loop flag, which would make a one-shot on a looping source
    // repeat.
    p.loop = false;
    mixer_.Set(s.id, p);
  }
}

void AudioSystem::Update(World& world) {
  // Refs to destroyed sources must go first, since the loop below dereferences each one.
  std::erase_if(sources_, [](const Ref<AudioSource>& r) { return !r; });
  for (const Ref<AudioSource>& r : sources_) Sync(*r);
  // Advancing after the sync lets the silent device mix this frame with the fresh parameters.
  device_->Advance(world.GetTime().UnscaledDeltaTime());
}

}  // namespace engine
