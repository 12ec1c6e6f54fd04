#pragma once
// The game's sounds: short sounds (button taps, the scope-mode switch,
// explosions, impacts, the bullet's flight) on one interface source, the
// level ambience on its own source, and the player's mute setting applied to
// every source the manager knows.
//
// Short sounds share `_uiAudioSource`: each replaces the clip on it and plays
// it from the start, so a new short sound cuts off the one playing. The
// ambience is not interrupted by them.
//
// Muting: Muted() is the stored setting (PlayerData::SoundEnabled inverted);
// SetMuted stores it and applies it. SetMuteStatus applies a mute to every
// listed source without storing anything: the pause and full-screen ads mute
// with it and restore Muted() afterwards. A source registered later starts
// with the stored setting. Destroyed sources are dropped at the next
// SetMuteStatus.
//
// Clips: when created, a manager whose clip lists are all empty takes the
// game's synthesised sounds (Audio::GameSounds); it makes its two sources as
// child objects when they are not set. A SingletonBehaviour; main thread
// only.

#include <cstddef>
#include <vector>

#include "audio/GameSounds.h"
#include "core/SingletonBehaviour.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Handle.h"
#include "engine/random/Random.h"

namespace Managers {

class AudioManager final : public Veldmark::Core::SingletonBehaviour<AudioManager> {
 public:
  // --- Designer-set (clips from Audio::GameSounds when all are empty) --------
  std::vector<engine::AudioClipPtr> _gameLevelSounds;
  std::vector<engine::AudioClipPtr> _buttonAudios;
  std::vector<engine::AudioClipPtr> _explosionAudios;
  std::vector<engine::AudioClipPtr> _ImpactShotAudios;
  engine::AudioClipPtr _visionSFX;
  engine::AudioClipPtr _bulletFlySFX;
  engine::Ref<engine::AudioSource> _uiAudioSource;
  engine::Ref<engine::AudioSource> _gameSoundAudioSource;
  // The ambience last started.
  int sound = 0;

  // Takes the clips of `sounds` (ambience, taps, explosions, impacts, the
  // vision switch and the bullet's flight).
  void UseSounds(const Audio::GameSounds& sounds);

  // --- Mute --------------------------------------------------------------------
  static bool Muted();
  void SetMuted(bool value);
  void MuteStatusChanged(bool value) { SetMuted(value); }
  void SetMuteStatus(bool value);

  // --- Sources -------------------------------------------------------------------
  void Register(engine::AudioSource* source);
  void Unregister(engine::AudioSource* source);
  void Play(engine::AudioSource* source);
  void Stop(engine::AudioSource* source);
  bool IsRegistered(const engine::AudioSource* source) const;
  std::size_t SourceCount() const { return _audioSources.size(); }

  // --- Sounds --------------------------------------------------------------------
  void ButtonClick();
  void VisionSound();
  void BulletFlySound();
  // `index` must lie inside _explosionAudios (a warning otherwise).
  void ExplosionSound(int index);
  void ImpactShotSound(engine::AudioClipPtr clip);
  // `index` must lie inside _gameLevelSounds (a warning otherwise).
  void GameSounds(int index);
  void GameSounds();
  // One of the first two ambience sets, uniformly, from the manager's own
  // generator (sound never changes how play goes).
  int RandomAmbience() { return random_.Range(0, 2); }

 protected:
  void OnCreated() override;

 private:
  void PlayShort(engine::AudioClipPtr clip);
  engine::AudioSource* MakeSource(const char* name, bool loop);

  std::vector<engine::Ref<engine::AudioSource>> _audioSources;
  // Picks tap clips; kept apart from the gameplay generator.
  engine::Random random_{0x7a9};
};

}  // namespace Managers
