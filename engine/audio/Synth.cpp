/*
 * Builds and reshapes mono signals one sample at a time. The sources get a zeroed signal of the
 * right length from Silence and fill it; the other operations then work on its samples, and ToClip
 * turns the result into 16-bit data. Gliding tones and sweeping filters share one helper that
 * multiplies the frequency by a constant ratio per sample. No state survives a call, so a filter
 * starts from silence each time. Layers may go beyond [-1, 1] while they are combined, since
 * samples are clamped only in ToClip.
 */
#include "engine/audio/Synth.h"

#include "engine/math/Mathf.h"
#include "engine/random/Random.h"

#include <algorithm>
#include <cmath>

namespace engine::synth {
namespace {

constexpr double kTwoPi = 6.283185307179586;
// Sweeping filters work out their coefficients again every this many
// samples (well below a millisecond: inaudible, and far cheaper).
constexpr std::size_t kControlPeriod = 16;

// An exponential sweep over n samples, stepped one sample at a time.
class Sweep {
 public:
  // The ratio is chosen so that n - 1 steps land on endHz: 100 to 400 Hz over 3 samples gives
  // ratio 2, so 100, 200, 400. Multiplication cannot start from or reach zero or change sign, so
  // with such a frequency, or fewer than two samples, the sweep stays at startHz.
  Sweep(double startHz, double endHz, std::size_t n) : hz_(startHz) {
    if (n > 1 && startHz > 0 && endHz > 0 && startHz != endHz) {
      ratio_ = std::pow(endHz / startHz, 1.0 / static_cast<double>(n - 1));
    }
  }
  bool Steady() const { return ratio_ == 1.0; }
  double Hz() const { return hz_; }
  void Next() { hz_ *= ratio_; }

 private:
  double hz_;
  double ratio_ = 1.0;
};

double Oscillator(Wave wave, double phase) {  // phase in [0, 1)
  switch (wave) {
    case Wave::Sine:
      return std::sin(kTwoPi * phase);
    case Wave::Square:
      return phase < 0.5 ? 1.0 : -1.0;
    case Wave::Saw:
      return 2.0 * phase - 1.0;
    case Wave::Triangle:
      return phase < 0.5 ? 4.0 * phase - 1.0 : 3.0 - 4.0 * phase;
  }
  return 0.0;
}

}  // namespace

// --- Sources ---------------------------------------------------------------------

Signal Silence(int sampleRate, double seconds) {
  // Replacing a rate of zero or less here gives the sources a rate they can divide by.
  Signal s{sampleRate > 0 ? sampleRate : 44100, {}};
  s.samples.assign(s.Samples(seconds), 0.0f);
  return s;
}

Signal Tone(int sampleRate, double seconds, Wave wave, float startHz, float endHz,
            float amplitude) {
  Signal s = Silence(sampleRate, seconds);
  const std::size_t n = s.samples.size();
  Sweep sweep(startHz, endHz, n);
  double phase = 0;
  for (std::size_t i = 0; i < n; ++i, sweep.Next()) {
    s.samples[i] = static_cast<float>(amplitude * Oscillator(wave, phase));
    // Adding up the phase, instead of computing it from i, lets the frequency change without a
    // jump in the wave. At 44100 Hz a 440 Hz tone moves about 0.01 of a cycle per sample. Dropping
    // the whole cycles keeps the phase in the range Oscillator expects.
    phase += sweep.Hz() / s.sampleRate;
    phase -= std::floor(phase);
  }
  return s;
}

Signal Noise(int sampleRate, double seconds, std::uint64_t seed, float amplitude) {
  Signal s = Silence(sampleRate, seconds);
  Random random(seed);
  for (float& v : s.samples) v = random.Range(-amplitude, amplitude);
  return s;
}

// --- Envelopes -------------------------------------------------------------------

void Strike(Signal& s, double attack, double decay) {
  const double rate = s.sampleRate;
  for (std::size_t i = 0; i < s.samples.size(); ++i) {
    const double t = static_cast<double>(i) / rate;
    double e = 1;
    // With an attack of 0 this branch is never taken, so nothing is divided by zero. A decay of 0
    // or less holds full level after the attack.
    if (t < attack) {
      e = t / attack;
    } else if (decay > 0) {
      e = std::exp(-(t - attack) / decay);
    }
    s.samples[i] *= static_cast<float>(e);
  }
}

void Adsr(Signal& s, double attack, double decay, float sustain, double release) {
  const double rate = s.sampleRate;
  const double length = s.Length();
  const double releaseStart = std::max(0.0, length - release);
  for (std::size_t i = 0; i < s.samples.size(); ++i) {
    const double t = static_cast<double>(i) / rate;
    double e;
    if (t < attack) {
      e = t / attack;
    } else if (t < attack + decay) {
      e = 1.0 - (1.0 - sustain) * (t - attack) / decay;
    } else {
      e = sustain;
    }
    // The release scales whichever stage is running, so a signal too short for its attack and
    // decay still falls towards zero. With length 1, release 0.2 and sustain 0.6, t = 0.9 gives
    // 0.6 × 0.5 = 0.3. A release longer than the signal starts already lowered: release 2 on
    // length 1 begins at half.
    if (t >= releaseStart && release > 0) e *= std::max(0.0, (length - t) / release);
    s.samples[i] *= static_cast<float>(e);
  }
}

void Fade(Signal& s, double fadeIn, double fadeOut) {
  const std::size_t n = s.samples.size();
  const std::size_t in = std::min(n, s.Samples(fadeIn));
  const std::size_t out = std::min(n, s.Samples(fadeOut));
  // The outermost sample at either end becomes exactly 0. Fades are cut to the signal's length,
  // and where both overlap their factors multiply.
  for (std::size_t i = 0; i < in; ++i) {
    s.samples[i] *= static_cast<float>(i) / static_cast<float>(in);
  }
  for (std::size_t i = 0; i < out; ++i) {
    s.samples[n - 1 - i] *= static_cast<float>(i) / static_cast<float>(out);
  }
}

void Tremolo(Signal& s, float hz, float depth) {
  // cos(2π hz t) from a unit phasor turned by a fixed angle each sample.
  const double step = kTwoPi * hz / s.sampleRate;
  const double c = std::cos(step), sn = std::sin(step);
  double re = 1, im = 0;
  for (float& v : s.samples) {
    // Starts at 0, full level, and reaches 1 half a cycle later, where a depth of 0.4 leaves 0.6
    // of the level.
    const double swell = 0.5 - 0.5 * re;
    v *= static_cast<float>(1.0 - depth * swell);
    // Held in a temporary because the next line still needs the old re.
    const double nextRe = re * c - im * sn;
    im = re * sn + im * c;
    re = nextRe;
  }
}

// --- Filters ---------------------------------------------------------------------

void LowPass(Signal& s, float startHz, float endHz) {
  const std::size_t n = s.samples.size();
  Sweep sweep(startHz, endHz, n);
  // The share of the gap between output and input closed per sample: about 0.13 for 1000 Hz at
  // 44100 Hz, nearing 1 as the cutoff rises.
  auto coefficient = [&] { return 1.0 - std::exp(-kTwoPi * sweep.Hz() / s.sampleRate); };
  double a = coefficient();
  double y = 0;
  for (std::size_t i = 0; i < n; ++i, sweep.Next()) {
    if (!sweep.Steady() && i % kControlPeriod == 0) a = coefficient();
    y += a * (s.samples[i] - y);
    s.samples[i] = static_cast<float>(y);
  }
}

void HighPass(Signal& s, float hz) {
  const double a = 1.0 - std::exp(-kTwoPi * hz / s.sampleRate);
  double low = 0;
  for (float& v : s.samples) {
    // A constant offset is gradually matched by low and so fades out of the result.
    low += a * (v - low);
    v = static_cast<float>(v - low);
  }
}

void BandPass(Signal& s, float startHz, float endHz, float q) {
  // Two-pole band-pass with unit gain at the centre (the standard biquad
  // form), its coefficients worked out again at every sample of a sweep.
  const std::size_t n = s.samples.size();
  // The floor keeps alpha finite when q is zero or negative.
  const double qq = std::max(0.05f, q);
  Sweep sweep(startHz, endHz, n);
  double b0 = 0, b2 = 0, a1 = 0, a2 = 0;
  auto coefficients = [&] {
    // The centre stays just under half the sample rate (21609 Hz at 44100), because beyond half
    // sin(w0) turns negative and the filter would become unstable.
    const double w0 = kTwoPi * std::min(sweep.Hz(), 0.49 * s.sampleRate) / s.sampleRate;
    const double alpha = std::sin(w0) / (2 * qq);
    const double a0 = 1 + alpha;
    b0 = alpha / a0;
    b2 = -alpha / a0;
    a1 = -2 * std::cos(w0) / a0;
    a2 = (1 - alpha) / a0;
  };
  coefficients();
  double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
  for (std::size_t i = 0; i < n; ++i, sweep.Next()) {
    if (!sweep.Steady() && i % kControlPeriod == 0) coefficients();
    const double x = s.samples[i];
    // The x1 term has coefficient zero in this form, so x1 is kept only to become x2. The history
    // carries on across coefficient changes, which keeps a sweep continuous.
    const double y = b0 * x + b2 * x2 - a1 * y1 - a2 * y2;
    x2 = x1;
    x1 = x;
    y2 = y1;
    y1 = y;
    s.samples[i] = static_cast<float>(y);
  }
}

// --- Shaping and mixing ----------------------------------------------------------

void Gain(Signal& s, float gain) {
  for (float& v : s.samples) v *= gain;
}

void Drive(Signal& s, float drive) {
  // A drive of 0 would divide by tanh(0) = 0. Otherwise the division keeps full scale at 1 while
  // lifting quieter samples: drive 2 takes 0.5 to about 0.79.
  if (drive <= 0) return;
  const float norm = std::tanh(drive);
  for (float& v : s.samples) v = std::tanh(drive * v) / norm;
}

void Add(Signal& into, const Signal& other, float gain, double atSeconds) {
  if (into.sampleRate != other.sampleRate) return;
  const std::size_t at = into.Samples(atSeconds);
  if (into.samples.size() < at + other.samples.size()) {
    into.samples.resize(at + other.samples.size(), 0.0f);
  }
  for (std::size_t i = 0; i < other.samples.size(); ++i)
    into.samples[at + i] += other.samples[i] * gain;
}

void Echo(Signal& s, double delay, float feedback, int repeats) {
  const std::size_t step = s.Samples(delay);
  if (step == 0 || repeats <= 0) return;
  const std::vector<float> dry = s.samples;  // each copy repeats the dry sound only
  // Sized so that the last copy just fits: 1 s with a delay of 0.25 s and 3 repeats becomes 1.75
  // s. A feedback of 0.5 gives the copies gains of 0.5, 0.25 and 0.125.
  s.samples.resize(dry.size() + step * static_cast<std::size_t>(repeats), 0.0f);
  float gain = 1;
  for (int r = 1; r <= repeats; ++r) {
    gain *= feedback;
    const std::size_t offset = step * static_cast<std::size_t>(r);
    for (std::size_t i = 0; i < dry.size(); ++i) s.samples[offset + i] += dry[i] * gain;
  }
}

void Normalize(Signal& s, float peak) {
  const float current = Peak(s);
  if (current > 0) Gain(s, peak / current);
}

void MakeSeamlessLoop(Signal& s, double crossfade) {
  const std::size_t n = s.samples.size();
  // At most half the signal, so that head and tail never overlap.
  const std::size_t c = std::min(n / 2, s.Samples(crossfade));
  if (c == 0) return;
  // The tail fades out over the head's fade-in, so the last kept sample runs
  // straight on into what was the first dropped one.
  for (std::size_t i = 0; i < c; ++i) {
    // With 10 samples and c = 2, sample 0 becomes old sample 8, sample 1 an even mix of old 1 and
    // 9, and the signal ends at old 7, which leads into 8.
    const float t = static_cast<float>(i) / static_cast<float>(c);
    s.samples[i] = s.samples[i] * t + s.samples[n - c + i] * (1 - t);
  }
  s.samples.resize(n - c);
}

// --- Measures and output ---------------------------------------------------------

float Peak(const Signal& s) {
  float peak = 0;
  for (float v : s.samples) peak = std::max(peak, std::abs(v));
  return peak;
}

float Rms(const Signal& s) {
  if (s.samples.empty()) return 0;
  // Summed in double so that small squares are not lost in a long signal's large total.
  double sum = 0;
  for (float v : s.samples) sum += static_cast<double>(v) * v;
  return static_cast<float>(std::sqrt(sum / static_cast<double>(s.samples.size())));
}

AudioClip ToClip(std::string name, const Signal& s) {
  AudioClip clip{std::move(name), s.sampleRate, 1, {}};
  clip.samples.resize(s.samples.size());
  for (std::size_t i = 0; i < s.samples.size(); ++i) {
    // NaN has no integer value, so non-finite samples become silence. Scaling by 32767 keeps both
    // signs symmetric: -1 becomes -32767.
    const float v = std::isfinite(s.samples[i]) ? Clamp(s.samples[i], -1.0f, 1.0f) : 0.0f;
    clip.samples[i] = static_cast<std::int16_t>(std::lround(v * 32767.0f));
  }
  return clip;
}

}  // namespace engine::synth
