/*
 * Plays the game's sounds through two sources and keeps a list of sources whose mute flag it
 * controls. OnCreated fills in missing clips and sources and lists both. Short sounds all end in
 * PlayShort, while the ambience goes through GameSounds. Register is the one way into the list: it
 * ignores null and duplicates and gives a newcomer the stored mute setting, so Play and Stop can
 * call it each time.
 */
#include "audio/AudioManager.h"

#include <algorithm>
#include <string>
#include <utility>

#include "core/EngineExtensions.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/SceneObject.h"
#include "persistence/PlayerData.h"

namespace Managers {

void AudioManager::OnCreated() {
  // One clip set by a designer is enough to skip this, because UseSounds overwrites all six
  // members and would discard it.
  if (_gameLevelSounds.empty() && _buttonAudios.empty() && _explosionAudios.empty() &&
      _ImpactShotAudios.empty() && !_visionSFX && !_bulletFlySFX) {
    // The same set the app registered with the audio system, at its rate.
    auto* system = GetWorld().GetService<engine::AudioSystem>();
    // Shared keeps one set per sample rate, so a later manager at the same rate reuses the clips
    // instead of synthesising them again. Without an audio system the rate falls back to 44100.
    UseSounds(Audio::GameSounds::Shared(system != nullptr ? system->GetMixer().SampleRate()
                                                          : 44100));
  }
  if (!_uiAudioSource) _uiAudioSource = MakeSource("UiAudio", false);
  if (!_gameSoundAudioSource) _gameSoundAudioSource = MakeSource("GameSound", true);
  Register(_uiAudioSource.Get());
  Register(_gameSoundAudioSource.Get());
}

engine::AudioSource* AudioManager::MakeSource(const char* name, bool loop) {
  engine::SceneObject* child = GetWorld().CreateObject(name, &Object());
  auto* source = child->AddComponent<engine::AudioSource>();
  source->playOnAwake = false;
  source->loop = loop;
  return source;
}

void AudioManager::UseSounds(const Audio::GameSounds& sounds) {
  _gameLevelSounds = sounds.ambience;
  _buttonAudios = sounds.buttonTaps;
  _explosionAudios = sounds.explosions;
  _ImpactShotAudios = sounds.impacts;
  _visionSFX = sounds.visionSwitch;
  _bulletFlySFX = sounds.bulletFly;
}

bool AudioManager::Muted() {
  return !PlayerData::SoundEnabled();
}

void AudioManager::SetMuted(bool value) {
  PlayerData::SetSoundEnabled(!value);
  SetMuteStatus(value);
}

void AudioManager::SetMuteStatus(bool value) {
  // Dead references must go first, since the loop below dereferences each entry without a check.
  std::erase_if(_audioSources, [](const engine::Ref<engine::AudioSource>& s) { return !s; });
  for (const auto& source : _audioSources) source->mute = value;
}

bool AudioManager::IsRegistered(const engine::AudioSource* source) const {
  // The null test keeps a null argument from matching an entry whose source has been destroyed.
  return source != nullptr && std::any_of(_audioSources.begin(), _audioSources.end(),
                                          [source](const engine::Ref<engine::AudioSource>& s) {
                                            return s.Get() == source;
                                          });
}

void AudioManager::Register(engine::AudioSource* source) {
  if (source == nullptr || IsRegistered(source)) return;
  source->mute = Muted();
  _audioSources.emplace_back(source);
}

void AudioManager::Unregister(engine::AudioSource* source) {
  // The source keeps whatever mute flag it had; later mute changes no longer reach it.
  std::erase_if(_audioSources,
                [source](const engine::Ref<engine::AudioSource>& s) { return s.Get() == source; });
}

void AudioManager::Play(engine::AudioSource* source) {
  if (source == nullptr) return;
  // Listing comes before playing, so a new source starts with the right mute flag. One already
  // listed keeps its current flag, such as a mute applied during a pause.
  Register(source);
  source->Play();
}

void AudioManager::Stop(engine::AudioSource* source) {
  if (source == nullptr) return;
  Register(source);
  source->Stop();
}

void AudioManager::PlayShort(engine::AudioClipPtr clip) {
  engine::AudioSource* source = _uiAudioSource.Get();
  // A null clip returns before the source is touched, so the sound already playing carries on.
  if (source == nullptr || !clip) return;
  source->clip = std::move(clip);
  source->Play();
}

void AudioManager::ButtonClick() {
  if (_buttonAudios.empty()) return;
  // The upper bound is exclusive: three taps give 0, 1 or 2. The empty check above keeps the range
  // from being empty.
  const int index = random_.Range(0, static_cast<int>(_buttonAudios.size()));
  PlayShort(_buttonAudios[static_cast<std::size_t>(index)]);
}

void AudioManager::VisionSound() {
  PlayShort(_visionSFX);
}

void AudioManager::BulletFlySound() {
  PlayShort(_bulletFlySFX);
}

void AudioManager::ExplosionSound(int index) {
  // With two explosion clips, 0 and 1 pass, while -1 and 2 log a warning and leave the current
  // sound alone.
  if (index < 0 || static_cast<std::size_t>(index) >= _explosionAudios.size()) {
    Extensions::EngineExtensions::LogWarning(*this, "no explosion sound " + std::to_string(index));
    return;
  }
  PlayShort(_explosionAudios[static_cast<std::size_t>(index)]);
}

void AudioManager::ImpactShotSound(engine::AudioClipPtr clip) {
  PlayShort(std::move(clip));
}

void AudioManager::GameSounds(int index) {
  if (index < 0 || static_cast<std::size_t>(index) >= _gameLevelSounds.size()) {
    Extensions::EngineExtensions::LogWarning(*this, "no level ambience " + std::to_string(index));
    return;
  }
  // Remembered only after the check, so the overload without an argument can start the same
  // ambience again.
  sound = index;
  GameSounds();
}

void AudioManager::GameSounds() {
  engine::AudioSource* source = _gameSoundAudioSource.Get();
  // `sound` is public and the list may be empty, so the index is checked again here, this time
  // without a warning.
  if (source == nullptr || sound < 0 || static_cast<std::size_t>(sound) >= _gameLevelSounds.size())
    return;
  source->clip = _gameLevelSounds[static_cast<std::size_t>(sound)];
  source->Play();
}

}  // namespace Managers
