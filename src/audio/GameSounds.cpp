#include "audio/GameSounds.h"

#include "engine/audio/Synth.h"

#include <map>
#include <memory>
#include <string>

// Recipes. Each builds a few layers, shapes them, adds them up and
// normalises. Layers with noise take a fixed seed of their own so that a
// change to one recipe leaves the others' samples alone.

namespace Audio {
namespace {

using engine::Signal;
using engine::synth::Wave;
namespace synth = engine::synth;

engine::AudioClipPtr Finish(std::string name, Signal s, float peak) {
  synth::Normalize(s, peak);
  return std::make_shared<const engine::AudioClip>(synth::ToClip(std::move(name), s));
}

// A short metallic click: a narrow band of noise struck hard.
Signal Click(int rate, float hz, std::uint64_t seed, double decay = 0.006) {
  Signal s = synth::Noise(rate, decay * 8, seed);
  synth::BandPass(s, hz, 4);
  synth::Strike(s, 0.0003, decay);
  return s;
}

// Something sliding: band-passed noise swelling and fading.
Signal Slide(int rate, double seconds, float fromHz, float toHz, std::uint64_t seed) {
  Signal s = synth::Noise(rate, seconds, seed);
  synth::BandPass(s, fromHz, toHz, 1.5f);
  synth::Adsr(s, seconds * 0.2, seconds * 0.3, 0.6f, seconds * 0.3);
  return s;
}

// A struck tone: a sine with a quick attack and a decay.
Signal Ping(int rate, double seconds, float startHz, float endHz, double decay) {
  Signal s = synth::Tone(rate, seconds, Wave::Sine, startHz, endHz);
  synth::Strike(s, 0.0005, decay);
  return s;
}

engine::AudioClipPtr RifleShot(int rate) {
  Signal crack = synth::Noise(rate, 0.25, 101);  // the supersonic crack
  synth::HighPass(crack, 1500);
  synth::Strike(crack, 0.0005, 0.03);
  Signal boom = synth::Noise(rate, 0.7, 102);  // the muzzle blast
  synth::LowPass(boom, 2500, 200);
  synth::Strike(boom, 0.002, 0.12);
  Signal thump = Ping(rate, 0.3, 110, 40, 0.08);

  Signal shot = synth::Silence(rate, 0.7);
  synth::Add(shot, crack, 1.0f);
  synth::Add(shot, boom, 1.2f);
  synth::Add(shot, thump, 0.8f);
  synth::Drive(shot, 2.5f);
  synth::Echo(shot, 0.18, 0.3f, 3);  // reflections off the terrain
  synth::Fade(shot, 0, 0.05);
  return Finish("RifleShot", std::move(shot), 0.95f);
}

engine::AudioClipPtr BoltStart(int rate) {
  Signal s = synth::Silence(rate, 0.25);
  synth::Add(s, Click(rate, 3500, 201), 1.0f);
  synth::Add(s, Ping(rate, 0.08, 2400, 2400, 0.02), 0.3f);
  synth::Add(s, Slide(rate, 0.12, 1800, 1500, 202), 0.35f, 0.02);
  synth::Add(s, Click(rate, 2800, 203), 0.9f, 0.15);
  return Finish("BoltStart", std::move(s), 0.8f);
}

engine::AudioClipPtr BoltEnd(int rate) {
  Signal s = synth::Silence(rate, 0.22);
  synth::Add(s, Slide(rate, 0.09, 1500, 1900, 301), 0.35f);
  synth::Add(s, Click(rate, 1500, 302, 0.01), 1.0f, 0.09);
  synth::Add(s, Ping(rate, 0.08, 300, 260, 0.02), 0.6f, 0.09);
  synth::Add(s, Click(rate, 3200, 303), 0.5f, 0.11);
  return Finish("BoltEnd", std::move(s), 0.85f);
}

engine::AudioClipPtr ReloadStart(int rate) {
  Signal s = synth::Silence(rate, 0.4);
  synth::Add(s, Click(rate, 2200, 401), 1.0f);
  synth::Add(s, Slide(rate, 0.25, 1200, 700, 402), 0.5f, 0.04);
  return Finish("ReloadStart", std::move(s), 0.75f);
}

engine::AudioClipPtr ReloadEnd(int rate) {
  Signal thunk = synth::Noise(rate, 0.15, 502);
  synth::LowPass(thunk, 600);
  synth::Strike(thunk, 0.001, 0.03);
  Signal s = synth::Silence(rate, 0.32);
  synth::Add(s, Slide(rate, 0.12, 700, 1300, 501), 0.45f);
  synth::Add(s, thunk, 1.0f, 0.14);
  synth::Add(s, Ping(rate, 0.1, 180, 160, 0.03), 0.7f, 0.14);
  synth::Add(s, Click(rate, 3000, 503), 0.6f, 0.16);
  return Finish("ReloadEnd", std::move(s), 0.85f);
}

engine::AudioClipPtr Explosion(int rate, std::string name, double seconds, float fromHz, float toHz,
                               std::uint64_t seed) {
  Signal rumble = synth::Noise(rate, seconds, seed);
  synth::LowPass(rumble, fromHz, toHz);
  synth::LowPass(rumble, fromHz * 2);  // a second pole: a darker, heavier rumble
  synth::Strike(rumble, 0.005, seconds * 0.25);
  Signal sub = Ping(rate, seconds * 0.6, 60, 28, 0.35);
  Signal debris = synth::Noise(rate, 0.5, seed + 1);
  synth::HighPass(debris, 2000);
  synth::Strike(debris, 0.001, 0.08);

  Signal s = synth::Silence(rate, seconds);
  synth::Add(s, rumble, 3.0f);
  synth::Add(s, sub, 0.9f);
  synth::Add(s, debris, 0.4f);
  synth::Drive(s, 3.0f);
  synth::Fade(s, 0, 0.3);
  return Finish(std::move(name), std::move(s), 0.95f);
}

engine::AudioClipPtr ImpactDirt(int rate) {
  Signal thud = synth::Noise(rate, 0.25, 601);
  synth::LowPass(thud, 1200);
  synth::Strike(thud, 0.001, 0.04);
  Signal grit = synth::Noise(rate, 0.12, 602);
  synth::HighPass(grit, 3000);
  synth::Strike(grit, 0.001, 0.015);
  Signal s = synth::Silence(rate, 0.25);
  synth::Add(s, thud, 1.0f);
  synth::Add(s, grit, 0.3f);
  return Finish("ImpactDirt", std::move(s), 0.8f);
}

engine::AudioClipPtr ImpactMetal(int rate) {
  // Inharmonic partials of a struck plate, the higher ones dying sooner.
  Signal s = synth::Silence(rate, 0.6);
  synth::Add(s, Ping(rate, 0.6, 1870, 1870, 0.12), 1.0f);
  synth::Add(s, Ping(rate, 0.6, 2730, 2730, 0.08), 0.6f);
  synth::Add(s, Ping(rate, 0.6, 4120, 4120, 0.05), 0.4f);
  synth::Add(s, Click(rate, 5000, 701, 0.003), 0.8f);
  return Finish("ImpactMetal", std::move(s), 0.8f);
}

engine::AudioClipPtr ImpactBody(int rate) {
  Signal thump = synth::Noise(rate, 0.2, 801);
  synth::LowPass(thump, 500);
  synth::Strike(thump, 0.002, 0.035);
  Signal s = synth::Silence(rate, 0.2);
  synth::Add(s, thump, 1.0f);
  synth::Add(s, Ping(rate, 0.2, 90, 70, 0.04), 0.6f);
  return Finish("ImpactBody", std::move(s), 0.8f);
}

engine::AudioClipPtr ButtonTap(int rate, std::string name, float hz) {
  Signal s = synth::Tone(rate, 0.06, Wave::Sine, hz, hz);
  synth::Add(s, synth::Tone(rate, 0.06, Wave::Triangle, hz * 2, hz * 2), 0.2f);
  synth::Strike(s, 0.001, 0.012);
  return Finish(std::move(name), std::move(s), 0.6f);
}

engine::AudioClipPtr VisionSwitch(int rate) {
  auto beep = [rate](double seconds, float hz) {
    Signal b = synth::Tone(rate, seconds, Wave::Square, hz, hz);
    synth::LowPass(b, 3000);
    synth::Adsr(b, 0.003, 0.02, 0.7f, 0.02);
    return b;
  };
  Signal s = synth::Silence(rate, 0.16);
  synth::Add(s, beep(0.06, 880), 1.0f);
  synth::Add(s, beep(0.08, 1320), 1.0f, 0.07);
  return Finish("VisionSwitch", std::move(s), 0.6f);
}

engine::AudioClipPtr BulletFly(int rate) {
  Signal air = synth::Noise(rate, 1.5, 901);
  synth::BandPass(air, 2500, 500, 3);
  synth::Adsr(air, 0.4, 0.2, 0.8f, 0.5);
  Signal whistle = synth::Tone(rate, 1.5, Wave::Sine, 900, 350);  // falling as it passes
  synth::Adsr(whistle, 0.4, 0.2, 0.8f, 0.5);
  Signal s = synth::Silence(rate, 1.5);
  synth::Add(s, air, 1.0f);
  synth::Add(s, whistle, 0.15f);
  return Finish("BulletFly", std::move(s), 0.8f);
}

// Ambience loops are made one crossfade longer than the loop, and every
// periodic layer repeats a whole number of times in the loop's length.
constexpr double kLoopSeconds = 8;
constexpr double kCrossfade = 1;

Signal Wind(int rate, float cutoffHz, float swellHz, std::uint64_t seed) {
  Signal wind = synth::Noise(rate, kLoopSeconds + kCrossfade, seed);
  synth::LowPass(wind, cutoffHz);
  synth::LowPass(wind, cutoffHz);
  synth::Tremolo(wind, swellHz, 0.5f);
  return wind;
}

engine::AudioClipPtr AmbienceDay(int rate) {
  Signal s = Wind(rate, 350, 0.25f, 1001);  // two swells a loop
  synth::Normalize(s, 1);
  // A distant bird now and then.
  for (double at : {1.3, 1.45, 4.7, 4.82, 4.95, 6.6}) {
    Signal chirp = synth::Tone(rate, 0.08, Wave::Sine, 3000, 4200);
    synth::Strike(chirp, 0.01, 0.03);
    synth::Add(s, chirp, 0.15f, at);
  }
  synth::MakeSeamlessLoop(s, kCrossfade);
  return Finish("AmbienceDay", std::move(s), 0.5f);
}

engine::AudioClipPtr AmbienceNight(int rate) {
  Signal s = Wind(rate, 250, 0.125f, 1101);  // one swell a loop
  synth::Normalize(s, 1);
  // Crickets: a three-pulse chirp every 0.8 s, ten to a loop.
  Signal pulse = synth::Tone(rate, 0.02, Wave::Sine, 4400, 4400);
  synth::Fade(pulse, 0.005, 0.01);
  for (int chirp = 0; chirp * 0.8 < kLoopSeconds + kCrossfade; ++chirp) {
    for (int p = 0; p < 3; ++p) synth::Add(s, pulse, 0.12f, chirp * 0.8 + p * 0.04);
  }
  s.samples.resize(s.Samples(kLoopSeconds + kCrossfade));
  synth::MakeSeamlessLoop(s, kCrossfade);
  return Finish("AmbienceNight", std::move(s), 0.45f);
}

// The player's running steps: two soft footfalls in a loop of one stride.
engine::AudioClipPtr Footsteps(int rate) {
  constexpr double kStride = 0.64;
  Signal s = synth::Silence(rate, kStride);
  for (int step = 0; step < 2; ++step) {
    Signal fall = synth::Noise(rate, 0.12, 1501 + step);
    synth::LowPass(fall, 900, 300);
    synth::Strike(fall, 0.004, 0.035);
    Signal grit = synth::Noise(rate, 0.08, 1511 + step);
    synth::BandPass(grit, 2500, 2);
    synth::Strike(grit, 0.002, 0.02);
    synth::Add(s, fall, 1.0f, step * kStride / 2);
    synth::Add(s, grit, 0.25f, step * kStride / 2 + 0.01);
  }
  s.samples.resize(s.Samples(kStride));
  return Finish("Footsteps", std::move(s), 0.6f);
}

// An enemy's shot from far off: a dull thud with the crack filtered away and
// a long echo off the terrain, so it never sounds like the player's rifle.
engine::AudioClipPtr EnemyShot(int rate) {
  Signal boom = synth::Noise(rate, 0.5, 1601);
  synth::LowPass(boom, 900, 150);
  synth::Strike(boom, 0.004, 0.09);
  Signal thump = Ping(rate, 0.25, 90, 45, 0.06);
  Signal s = synth::Silence(rate, 1.6);
  synth::Add(s, boom, 1.0f);
  synth::Add(s, thump, 0.5f);
  synth::Echo(s, 0.28, 0.35f, 3);
  synth::Fade(s, 0.0, 0.4);
  return Finish("EnemyShot", std::move(s), 0.5f);
}

// Music: a short loop of soft plucked notes over a bass, the same length as a
// whole number of bars so it repeats without a seam.
engine::AudioClipPtr MusicLoop(int rate, const char* name, const std::vector<float>& melodyHz,
                               const std::vector<float>& bassHz, double beat) {
  const double length = beat * static_cast<double>(melodyHz.size());
  Signal s = synth::Silence(rate, length + 1.0);
  for (std::size_t i = 0; i < melodyHz.size(); ++i) {
    if (melodyHz[i] <= 0) continue;
    Signal note = synth::Tone(rate, beat * 1.8, Wave::Triangle, melodyHz[i], melodyHz[i]);
    synth::Strike(note, 0.01, beat * 0.6);
    synth::Add(s, note, 0.35f, beat * static_cast<double>(i));
  }
  const double bar = length / static_cast<double>(bassHz.size());
  for (std::size_t i = 0; i < bassHz.size(); ++i) {
    Signal bass = synth::Tone(rate, bar, Wave::Sine, bassHz[i], bassHz[i]);
    synth::Adsr(bass, 0.05, bar * 0.3, 0.6f, bar * 0.3);
    synth::Add(s, bass, 0.4f, bar * static_cast<double>(i));
  }
  // The notes ringing past the end come back in at the start.
  const std::size_t loop = s.Samples(length);
  for (std::size_t i = loop; i < s.samples.size(); ++i) s.samples[i - loop] += s.samples[i];
  s.samples.resize(loop);
  return Finish(name, std::move(s), 0.5f);
}

}  // namespace

GameSounds GameSounds::Make(int sampleRate) {
  const int rate = sampleRate > 0 ? sampleRate : 44100;
  GameSounds sounds;
  sounds.rifleShot = RifleShot(rate);
  sounds.boltStart = BoltStart(rate);
  sounds.boltEnd = BoltEnd(rate);
  sounds.reloadStart = ReloadStart(rate);
  sounds.reloadEnd = ReloadEnd(rate);
  sounds.explosions = {Explosion(rate, "Explosion1", 2.5, 1800, 120, 1201),
                       Explosion(rate, "Explosion2", 3.0, 1200, 90, 1301)};
  sounds.impacts = {ImpactDirt(rate), ImpactMetal(rate), ImpactBody(rate)};
  sounds.buttonTaps = {ButtonTap(rate, "ButtonTap1", 1320), ButtonTap(rate, "ButtonTap2", 1175),
                       ButtonTap(rate, "ButtonTap3", 1480)};
  sounds.visionSwitch = VisionSwitch(rate);
  sounds.bulletFly = BulletFly(rate);
  sounds.ambience = {AmbienceDay(rate), AmbienceNight(rate)};
  sounds.footsteps = Footsteps(rate);
  sounds.enemyShot = EnemyShot(rate);
  // C major on the map, A minor in the missions; eight beats each.
  sounds.musicMap = MusicLoop(rate, "MusicMap", {523, 659, 784, 659, 587, 698, 880, 698},
                              {131, 147}, 0.4);
  sounds.musicMission = MusicLoop(rate, "MusicMission", {440, 0, 523, 440, 659, 0, 587, 523},
                                  {110, 87}, 0.45);
  return sounds;
}

const GameSounds& GameSounds::Shared(int sampleRate) {
  // Clips are immutable once made, so one set serves every world.
  static std::map<int, GameSounds> made;
  auto it = made.find(sampleRate);
  if (it == made.end()) it = made.emplace(sampleRate, Make(sampleRate)).first;
  return it->second;
}

std::vector<engine::AudioClipPtr> GameSounds::All() const {
  std::vector<engine::AudioClipPtr> all{rifleShot, boltStart, boltEnd, reloadStart, reloadEnd};
  for (const auto* group : {&explosions, &impacts, &buttonTaps}) {
    all.insert(all.end(), group->begin(), group->end());
  }
  all.push_back(visionSwitch);
  all.push_back(bulletFly);
  all.insert(all.end(), ambience.begin(), ambience.end());
  for (const engine::AudioClipPtr& clip : {footsteps, enemyShot, musicMap, musicMission}) {
    all.push_back(clip);
  }
  return all;
}

engine::AudioClipPtr GameSounds::Find(std::string_view name) const {
  for (const engine::AudioClipPtr& clip : All()) {
    if (clip && clip->name == name) return clip;
  }
  return nullptr;
}

}  // namespace Audio
