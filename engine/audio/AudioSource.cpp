/*
 * Plays clips by starting voices in the AudioSystem's mixer and keeping their ids: one main voice,
 * which a new Play replaces, and a list of one-shots that may overlap. Enabling registers the
 * source, resolves its clip name and may play at once; disabling stops its voices and then
 * unregisters it. Id 0 means no voice, so the queries can return early without looking up the
 * system.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioSystem.h"
#include "engine/reflect/ComponentRegistry.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"

namespace engine {

void AudioSource::Describe(ComponentType<AudioSource>& type) {
  type.Field("clipName", &AudioSource::clipName)
      .Field("volume", &AudioSource::volume)
      .Field("pitch", &AudioSource::pitch)
      .Field("loop", &AudioSource::loop)
      .Field("mute", &AudioSource::mute)
      .Field("playOnAwake", &AudioSource::playOnAwake)
      .Field("spatialBlend", &AudioSource::spatialBlend)
      .Field("minDistance", &AudioSource::minDistance)
      .Field("maxDistance", &AudioSource::maxDistance);
  type.Operation("Play", &AudioSource::Play).Operation("Stop", &AudioSource::Stop);
}

// Warns once per source, however often it is called. Stop and the queries look the service up
// directly and so stay quiet without a system.
AudioSystem* AudioSource::System() const {
  AudioSystem* system = GetWorld().GetService<AudioSystem>();
  if (system == nullptr && !warnedNoSystem_) {
    warnedNoSystem_ = true;
    Log::Warningf("[{}]: no audio system in the world; nothing plays", DisplayName());
  }
  return system;
}

void AudioSource::OnEnabled() {
  AudioSystem* system = System();
  if (system == nullptr) return;
  system->RegisterSource(*this);
  ResolveClip(*system);
  if (playOnAwake && clip) Play();
}

// An empty or unknown name leaves the current clip in place, so a clip set directly still plays.
// The last name that failed is remembered, so repeated plays warn again only after clipName
// changes to another unknown name.
void AudioSource::ResolveClip(AudioSystem& system) {
  if (clipName.empty()) return;
  if (AudioClipPtr named = system.FindClip(clipName)) {
    clip = std::move(named);
    return;
  }
  if (warnedClipName_ != clipName) {
    warnedClipName_ = clipName;
    Log::Warningf("[{}]: no audio clip named \"{}\"", DisplayName(), clipName);
  }
}

void AudioSource::OnDisabled() {
  Stop();
  if (AudioSystem* system = GetWorld().GetService<AudioSystem>()) {
    system->UnregisterSource(*this);
  }
}

void AudioSource::Play() {
  if (!IsActiveAndEnabled()) {
    Log::Warningf("[{}]: cannot play a disabled audio source", DisplayName());
    return;
  }
  AudioSystem* system = System();
  if (system == nullptr) return;
  // Resolved again on each Play, so a clipName changed since enabling takes effect here.
  ResolveClip(*system);
  Mixer& mixer = system->GetMixer();
  // The old voice stops before the new clip is checked, so a Play that fails below still ends the
  // previous sound.
  if (voice_ != 0) mixer.Stop(voice_);
  voice_ = 0;
  if (!clip || !clip->IsValid()) {
    if (!warnedNoClip_) {
      warnedNoClip_ = true;
      Log::Warningf("[{}]: Play without a playable clip", DisplayName());
    }
    return;
  }
  VoiceParams params = system->ParamsFor(*this, 1);
  voice_ = mixer.Start(clip, params);
  // A dropped sound returns before Record, so the record holds only voices that did start.
  if (voice_ == 0) {
    Log::Warningf("[{}]: too many sounds at once; \"{}\" is dropped", DisplayName(), clip->name);
    return;
  }
  const engine::Time& time = GetWorld().GetTime();
  system->Record(
      {clip->name, Object().Name(), time.RealTime(), time.GameTime(), volume, params.pitch, false,
       mute});
}

void AudioSource::PlayOneShot(AudioClipPtr oneShotClip, float volumeScale) {
  if (!IsActiveAndEnabled()) {
    Log::Warningf("[{}]: cannot play a disabled audio source", DisplayName());
    return;
  }
  AudioSystem* system = System();
  if (system == nullptr) return;
  if (!oneShotClip || !oneShotClip->IsValid()) {
    Log::Warningf("[{}]: PlayOneShot without a playable clip", DisplayName());
    return;
  }
  VoiceParams params = system->ParamsFor(*this, volumeScale);
  // The parameters come from this source, which may be set to loop; a one-shot has to end by
  // itself.
  params.loop = false;
  VoiceId id = system->GetMixer().Start(oneShotClip, params);
  if (id == 0) {
    Log::Warningf("[{}]: too many sounds at once; \"{}\" is dropped", DisplayName(),
                  oneShotClip->name);
    return;
  }
  // The scale is kept beside the id, as the source's own fields do not hold it.
  oneShots_.push_back({id, volumeScale});
  const engine::Time& time = GetWorld().GetTime();
  // Records the scaled volume: a source at 0.5 with a scale of 0.5 is entered as 0.25.
  system->Record({oneShotClip->name, Object().Name(), time.RealTime(), time.GameTime(),
                  volume * volumeScale, params.pitch, true, mute});
}

void AudioSource::Stop() {
  if (voice_ == 0 && oneShots_.empty()) return;
  if (AudioSystem* system = GetWorld().GetService<AudioSystem>()) {
    Mixer& mixer = system->GetMixer();
    if (voice_ != 0) mixer.Stop(voice_);
    for (const OneShot& s : oneShots_) mixer.Stop(s.id);
  }
  // The ids are forgotten even when the system is gone, so later queries report nothing playing.
  voice_ = 0;
  oneShots_.clear();
}

bool AudioSource::IsPlaying() const {
  if (voice_ == 0 && oneShots_.empty()) return false;
  AudioSystem* system = GetWorld().GetService<AudioSystem>();
  if (system == nullptr) return false;
  const Mixer& mixer = system->GetMixer();
  // A non-zero id only says that a voice was started; the mixer knows whether it still sounds.
  if (voice_ != 0 && mixer.IsActive(voice_)) return true;
  for (const OneShot& s : oneShots_) {
    if (mixer.IsActive(s.id)) return true;
  }
  return false;
}

// Follows the main voice only; with nothing but one-shots playing it returns 0, and SetTime does
// nothing.
double AudioSource::Time() const {
  if (voice_ == 0) return 0;
  AudioSystem* system = GetWorld().GetService<AudioSystem>();
  return system != nullptr ? system->GetMixer().Position(voice_) : 0.0;
}

void AudioSource::SetTime(double seconds) {
  if (voice_ == 0) return;
  if (AudioSystem* system = GetWorld().GetService<AudioSystem>()) {
    system->GetMixer().SetPosition(voice_, seconds);
  }
}

}  // namespace engine
