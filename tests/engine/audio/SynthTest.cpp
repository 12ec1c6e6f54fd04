/*
 * Checks the synth functions by measuring the signals they make or alter. Tones and noise are
 * generated at known rates, passed through filters, envelopes, echo, looping or mixing, then
 * compared by zero crossings, RMS, peak or single samples. Low rates such as 1000 Hz are used
 * where single samples matter, because an index is then a time in milliseconds. Most operations
 * work on the Signal in place, so tests that need the input afterwards keep a copy.
 */
#include "engine/audio/Synth.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace engine {
namespace {

namespace synth = engine::synth;
using synth::Wave;

int ZeroCrossings(const Signal& s, std::size_t from, std::size_t to) {
  int n = 0;
  for (std::size_t i = from + 1; i < to; ++i) {
    // Zero counts as positive, so a wave that lands exactly on zero while crossing is counted once
    // and not twice.
    if ((s.samples[i - 1] < 0) != (s.samples[i] < 0)) ++n;
  }
  return n;
}

TEST(Synth, TonesHaveTheirFrequencyAndSweepsGlideBetweenTheEnds) {
  for (Wave wave : {Wave::Sine, Wave::Square, Wave::Saw, Wave::Triangle}) {
    Signal tone = synth::Tone(44100, 1.0, wave, 440, 440, 0.5f);
    ASSERT_EQ(tone.samples.size(), 44100u);
    // A cycle crosses zero twice, so 440 Hz for one second gives 880; the margin allows for
    // crossings at the ends.
    EXPECT_NEAR(ZeroCrossings(tone, 0, tone.samples.size()), 880, 3)
        << "wave " << static_cast<int>(wave);
    EXPECT_LE(synth::Peak(tone), 0.5f);
  }
  Signal sweep = synth::Tone(44100, 1.0, Wave::Sine, 200, 800);
  const int start = ZeroCrossings(sweep, 0, 4410);
  // These samples are the last tenth of the second, as the first 4410 are its first tenth.
  const int end = ZeroCrossings(sweep, 39690, 44100);
  // Cycles in a tenth of a second of 200 × 4^t Hz: 21.5 at the start, 74.7 at the end.
  EXPECT_NEAR(start, 43, 2);
  // Two crossings per cycle turn 74.7 cycles into about 149.
  EXPECT_NEAR(end, 149, 2);
}

TEST(Synth, FiltersPassTheirBandAndCutTheRest) {
  struct Case {
    const char* name;
    void (*filter)(Signal&);
    float hz;
    float minGain, maxGain;  // output RMS over input RMS, after the filter settles
  };
  const Case cases[] = {
      {"low-pass keeps lows", [](Signal& s) { synth::LowPass(s, 500); }, 100, 0.9f, 1.01f},
      {"low-pass cuts highs", [](Signal& s) { synth::LowPass(s, 500); }, 5000, 0, 0.15f},
      {"high-pass cuts lows", [](Signal& s) { synth::HighPass(s, 500); }, 100, 0, 0.25f},
      {"high-pass keeps highs", [](Signal& s) { synth::HighPass(s, 500); }, 5000, 0.9f, 1.05f},
      {"band-pass keeps its centre", [](Signal& s) { synth::BandPass(s, 1000, 4); }, 1000, 0.95f,
       1.05f},
      {"band-pass cuts far off", [](Signal& s) { synth::BandPass(s, 1000, 4); }, 4000, 0, 0.1f},
  };
  for (const Case& c : cases) {
    Signal in = synth::Tone(44100, 0.5, Wave::Sine, c.hz, c.hz);
    Signal out = in;
    c.filter(out);
    // Drops the first 4410 samples, 0.1 s, from input and output alike, so the filter's start-up
    // does not distort the ratio.
    Signal settledIn{in.sampleRate, {in.samples.begin() + 4410, in.samples.end()}};
    Signal settledOut{out.sampleRate, {out.samples.begin() + 4410, out.samples.end()}};
    const float gain = synth::Rms(settledOut) / synth::Rms(settledIn);
    EXPECT_GE(gain, c.minGain) << c.name;
    EXPECT_LE(gain, c.maxGain) << c.name;
  }
}

TEST(Synth, NoiseIsTheSameForTheSameSeedAndStaysInItsRange) {
  Signal a = synth::Noise(8000, 0.5, 7, 0.3f);
  Signal b = synth::Noise(8000, 0.5, 7, 0.3f);
  Signal c = synth::Noise(8000, 0.5, 8, 0.3f);
  EXPECT_EQ(a.samples, b.samples);
  EXPECT_NE(a.samples, c.samples);
  EXPECT_LE(synth::Peak(a), 0.3f);
  // Uniform values between -a and a have an RMS of a / √3, here about 0.173.
  EXPECT_NEAR(synth::Rms(a), 0.3f / std::sqrt(3.0f), 0.01f);  // uniform noise
}

TEST(Synth, EnvelopesShapeTheLevelOverTime) {
  Signal s = synth::Tone(1000, 1.0, Wave::Square, 1, 1);  // +1 for the first half
  // The attack takes 0.1 s and the decay has a time constant of 0.2 s, so sample 300 is 0.2 s past
  // the peak and stands at 1/e.
  synth::Strike(s, 0.1, 0.2);
  EXPECT_NEAR(s.samples[50], 0.5f, 1e-3) << "half-way up the attack";
  EXPECT_NEAR(s.samples[100], 1.0f, 1e-3);
  EXPECT_NEAR(s.samples[300], std::exp(-1.0f), 1e-3) << "one time constant later";

  Signal held = synth::Tone(1000, 1.0, Wave::Square, 0.5f, 0.5f);  // +1 throughout
  // The level rises to 1 by 0.1 s, falls to 0.5 by 0.2 s and holds until the release begins at 0.8
  // s. Sample 150 is half-way through the fall, hence 0.75.
  synth::Adsr(held, 0.1, 0.1, 0.5f, 0.2);
  EXPECT_NEAR(held.samples[150], 0.75f, 1e-3);
  EXPECT_NEAR(held.samples[500], 0.5f, 1e-3);
  EXPECT_NEAR(held.samples[900], 0.25f, 1e-2) << "half-way through the release";
}

TEST(Synth, EchoRepeatsOnlyTheDrySoundWithFallingGain) {
  Signal s = synth::Silence(1000, 0.3);
  s.samples[0] = 1;
  s.samples[100] = 0.5f;
  synth::Echo(s, 0.1, 0.5f, 2);
  // Two echoes 0.1 s apart lengthen the 300 samples by 2 × 100, so the tail is not cut off.
  ASSERT_EQ(s.samples.size(), 500u);
  EXPECT_FLOAT_EQ(s.samples[100], 0.5f + 0.5f);    // the second click plus the first's echo
  // The first click's second echo is 1 × 0.5 × 0.5 and the second click's first echo is 0.5 × 0.5,
  // both 0.25.
  EXPECT_FLOAT_EQ(s.samples[200], 0.25f + 0.25f);  // echoes of both, not of echoes
  EXPECT_FLOAT_EQ(s.samples[300], 0.125f);
}

TEST(Synth, ASeamlessLoopRunsFromItsLastSampleStraightIntoItsFirst) {
  Signal original = synth::Noise(1000, 2.0, 3);
  synth::LowPass(original, 50);
  Signal loop = original;
  synth::MakeSeamlessLoop(loop, 0.5);
  // The 0.5 s crossfade uses up the last 500 of 2000 samples by blending them into the start. The
  // loop therefore ends on original sample 1499 and begins on 1500, its natural successor.
  ASSERT_EQ(loop.samples.size(), 1500u);
  EXPECT_FLOAT_EQ(loop.samples.front(), original.samples[1500]);
  EXPECT_FLOAT_EQ(loop.samples.back(), original.samples[1499]);
  EXPECT_FLOAT_EQ(loop.samples[1000], original.samples[1000]) << "the middle is untouched";
}

TEST(Synth, AddGrowsTheTargetAndToClipRoundsAndClips) {
  Signal s = synth::Silence(1000, 0.01);
  Signal blip = synth::Silence(1000, 0.005);
  blip.samples.assign(5, 0.5f);
  synth::Add(s, blip, 2, 0.008);
  // The blip starts at sample 8 and has 5 samples, so the 10-sample target must grow to 13; at
  // gain 2 its 0.5 becomes 1.
  ASSERT_EQ(s.samples.size(), 13u);
  EXPECT_FLOAT_EQ(s.samples[12], 1.0f);
  synth::Add(s, synth::Silence(2000, 1), 1);  // another rate: nothing
  EXPECT_EQ(s.samples.size(), 13u);

  Signal edge{1000, {0.5f, 1.5f, -2.0f, std::numeric_limits<float>::quiet_NaN(), -0.25f}};
  AudioClip clip = synth::ToClip("Edge", edge);
  EXPECT_EQ(clip.name, "Edge");
  EXPECT_EQ(clip.channels, 1);
  EXPECT_EQ(clip.sampleRate, 1000);
  // Full scale is 32767 both ways: 0.5 gives 16383.5, rounded to 16384, and -0.25 gives -8191.75,
  // rounded to -8192. Values beyond ±1 are clipped and NaN becomes 0.
  EXPECT_EQ(clip.samples, (std::vector<std::int16_t>{16384, 32767, -32767, 0, -8192}));
}

}  // namespace
}  // namespace engine
