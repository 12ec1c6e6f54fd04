#pragma once
// The game's sounds, made in code at start-up rather than loaded from files:
// the rifle (shot, bolt, reload), explosions, bullet impacts, button taps,
// the scope-mode switch, the bullet's flight, the two ambience loops, the
// player's footsteps, a distant enemy shot and the two music loops.
// Each is a short recipe on the engine's synthesis toolkit; the same sample
// rate always gives the same samples.
//
// Clip names are the ones below ("RifleShot", "Explosion1", …); the audio
// system's play log and the tests refer to sounds by them.

#include "engine/audio/AudioClip.h"

#include <string_view>
#include <vector>

namespace Audio {

struct GameSounds {
  // The rifle.
  engine::AudioClipPtr rifleShot;    // "RifleShot"
  engine::AudioClipPtr boltStart;    // "BoltStart": the bolt pulled back
  engine::AudioClipPtr boltEnd;      // "BoltEnd": the bolt pushed home
  engine::AudioClipPtr reloadStart;  // "ReloadStart": the magazine out
  engine::AudioClipPtr reloadEnd;    // "ReloadEnd": the magazine in
  // Explosions, by the index callers pass ("Explosion1", "Explosion2").
  std::vector<engine::AudioClipPtr> explosions;
  // Bullet impacts ("ImpactDirt", "ImpactMetal", "ImpactBody").
  std::vector<engine::AudioClipPtr> impacts;
  // Button taps, one picked at random per tap ("ButtonTap1" to "ButtonTap3").
  std::vector<engine::AudioClipPtr> buttonTaps;
  engine::AudioClipPtr visionSwitch;  // "VisionSwitch": the scope-mode switch
  engine::AudioClipPtr bulletFly;     // "BulletFly": the bullet's flight
  // Level ambience, by the level's sound number; seamless loops
  // ("AmbienceDay", "AmbienceNight").
  std::vector<engine::AudioClipPtr> ambience;
  engine::AudioClipPtr footsteps;  // "Footsteps": the player running, a loop of one stride
  engine::AudioClipPtr enemyShot;  // "EnemyShot": a soldier's shot from far off
  // Music loops of a few seconds: the level map's and the missions'
  // ("MusicMap", "MusicMission").
  engine::AudioClipPtr musicMap;
  engine::AudioClipPtr musicMission;

  // Synthesises every sound at `sampleRate` (tens of milliseconds of work:
  // BM_MakeGameSounds).
  static GameSounds Make(int sampleRate = 44100);
  // The sounds at `sampleRate`, made on the first call and kept for the
  // process (the app and the audio manager share one set). Main thread only.
  static const GameSounds& Shared(int sampleRate = 44100);

  // Every clip, in the order above.
  std::vector<engine::AudioClipPtr> All() const;
  // The clip of that name, or null.
  engine::AudioClipPtr Find(std::string_view name) const;
};

}  // namespace Audio
