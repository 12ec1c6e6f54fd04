#pragma once
// A small synthesis toolkit for making sounds in code: oscillators, noise,
// envelopes, filters and mixing on a mono float Signal, then ToClip.
//
// A recipe reads top-down: make a few layers, shape each with an envelope
// and a filter, add them together, normalise, and turn the result into a
// clip. Everything is deterministic: noise takes an explicit seed, so the
// same recipe makes the same samples on every machine.
//
// Times are in seconds of the signal, frequencies in Hz. A sweep from a
// start to an end frequency is exponential (equal musical steps) over the
// whole signal. The operations that change a signal work in place.

#include "engine/audio/AudioClip.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// Mono samples, nominally in [-1, 1] (anything beyond is clipped by ToClip).
struct Signal {
  int sampleRate = 44100;
  std::vector<float> samples;

  double Length() const {
    return sampleRate > 0 ? static_cast<double>(samples.size()) / sampleRate : 0.0;
  }
  // The number of samples in `seconds` (never negative).
  std::size_t Samples(double seconds) const {
    return seconds > 0 ? static_cast<std::size_t>(seconds * sampleRate + 0.5) : 0;
  }
};

namespace synth {

enum class Wave { Sine, Square, Saw, Triangle };

// --- Sources ---------------------------------------------------------------------
Signal Silence(int sampleRate, double seconds);
// A tone gliding from startHz to endHz (the same for a steady tone).
Signal Tone(int sampleRate, double seconds, Wave wave, float startHz, float endHz,
            float amplitude = 1);
// White noise, uniform in [-amplitude, amplitude].
Signal Noise(int sampleRate, double seconds, std::uint64_t seed, float amplitude = 1);

// --- Envelopes -------------------------------------------------------------------
// A struck sound: a linear rise over `attack`, then exponential decay with
// time constant `decay` (down to 37% after `decay` seconds).
void Strike(Signal& s, double attack, double decay);
// Attack, decay to `sustain`, hold, and release over the last `release` seconds.
void Adsr(Signal& s, double attack, double decay, float sustain, double release);
// Linear fades at both ends.
void Fade(Signal& s, double fadeIn, double fadeOut);
// Multiplies by 1 - depth × (0.5 - 0.5 cos(2π hz t)): a slow swell. A loop
// stays seamless when its length holds whole cycles.
void Tremolo(Signal& s, float hz, float depth);

// --- Filters ---------------------------------------------------------------------
// One-pole low-pass (6 dB per octave) with its cutoff sweeping start to end.
void LowPass(Signal& s, float startHz, float endHz);
inline void LowPass(Signal& s, float hz) {
  LowPass(s, hz, hz);
}
// One-pole high-pass: the signal minus its low-pass.
void HighPass(Signal& s, float hz);
// Resonant band-pass (two-pole, peak gain 1) with a sweeping centre; higher
// q is narrower.
void BandPass(Signal& s, float startHz, float endHz, float q);
inline void BandPass(Signal& s, float hz, float q) {
  BandPass(s, hz, hz, q);
}

// --- Shaping and mixing ----------------------------------------------------------
void Gain(Signal& s, float gain);
// Soft saturation: tanh(drive × x) / tanh(drive).
void Drive(Signal& s, float drive);
// Adds `other` × gain into `into` from `atSeconds` on, growing `into` as
// needed. Sample rates must match (a mismatch adds nothing).
void Add(Signal& into, const Signal& other, float gain = 1, double atSeconds = 0);
// Adds `repeats` delayed copies, each `feedback` times the previous one,
// growing the signal by repeats × delay.
void Echo(Signal& s, double delay, float feedback, int repeats);
// Scales so that the largest absolute sample is `peak` (silence stays silent).
void Normalize(Signal& s, float peak = 0.9f);
// Cross-fades the last `crossfade` seconds into the start and drops them, so
// the signal loops without a click. Shortens it by `crossfade`.
void MakeSeamlessLoop(Signal& s, double crossfade);

// --- Measures and output ---------------------------------------------------------
float Peak(const Signal& s);
float Rms(const Signal& s);
// A mono 16-bit clip of the signal, clipped to [-1, 1].
AudioClip ToClip(std::string name, const Signal& s);

}  // namespace synth
}  // namespace engine
