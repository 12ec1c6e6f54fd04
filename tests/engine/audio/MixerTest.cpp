/*
 * Feeds small hand-made clips to a Mixer and checks the exact samples and positions that come out.
 * Start hands back an id, which the other calls use to change, move, query or stop that voice,
 * while Mix both writes output and advances the voices. Most tests call it directly with a chosen
 * number of frames, so positions can be worked out by hand. The last test mixes on a second thread
 * instead, to exercise the sharing of voices between threads.
 */
#include "engine/audio/Mixer.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <thread>
#include <vector>

namespace engine {
namespace {

AudioClipPtr Constant(std::int16_t value, std::size_t frames, int rate = 48000, int channels = 1) {
  auto clip = std::make_shared<AudioClip>();
  clip->name = "Constant";
  clip->sampleRate = rate;
  clip->channels = channels;
  // A frame holds one sample per channel, so the sample count is frames times channels.
  clip->samples.assign(frames * static_cast<std::size_t>(channels), value);
  return clip;
}

std::vector<float> Mix(Mixer& mixer, std::size_t frames) {
  // The output is interleaved stereo: even indices are left, odd ones right, and out[2] is the
  // left side of the second frame.
  std::vector<float> out(frames * 2);
  mixer.Mix(out.data(), frames);
  return out;
}

TEST(Mixer, GainsPerChannelAndTheMasterGainScaleTheSumWhichIsClamped) {
  Mixer mixer(48000);
  VoiceId a = mixer.Start(Constant(16384, 1000), {1.0f, 0.5f, 1, false});  // 0.5 full scale
  auto out = Mix(mixer, 4);
  EXPECT_FLOAT_EQ(out[0], 0.5f);
  EXPECT_FLOAT_EQ(out[1], 0.25f);
  mixer.SetMasterGain(0.5f);
  out = Mix(mixer, 4);
  EXPECT_FLOAT_EQ(out[0], 0.25f);
  mixer.SetMasterGain(1);
  mixer.Start(Constant(32767, 1000), {1, 1, 1, false});
  out = Mix(mixer, 4);
  // 0.5 from the first voice plus nearly 1.0 from the second exceeds full scale.
  EXPECT_FLOAT_EQ(out[0], 1.0f) << "1.5 clamped";
  mixer.Stop(a);
  EXPECT_EQ(mixer.ActiveCount(), 1u);
}

TEST(Mixer, PitchAndTheClipsRateSetHowFastAVoiceAdvances) {
  struct Case {
    int clipRate;
    float pitch;
    std::size_t frames;  // output frames mixed at 44100
    double expected;     // seconds into the clip
  };
  // 4410 frames at 44100 Hz last 0.1 s, so the expected position is 0.1 times the pitch, whatever
  // the clip's rate. The last row shows the limit: pitch 9 moves 0.3 s, as pitch 3 would.
  const Case cases[] = {
      {44100, 1.0f, 4410, 0.1}, {22050, 1.0f, 4410, 0.1},  // resampled, same time
      {44100, 2.0f, 4410, 0.2}, {48000, 0.5f, 4410, 0.05},
      {44100, 0.0f, 4410, 0.0},  // held in place, still playing
      {44100, 9.0f, 4410, 0.3},  // clamped to the highest pitch
  };
  for (const Case& c : cases) {
    Mixer mixer(44100);
    // As many frames as the clip's rate makes it one second long, so no case reaches the end.
    VoiceId id =
        mixer.Start(Constant(1000, static_cast<std::size_t>(c.clipRate)), {1, 1, c.pitch, false});
    Mix(mixer, c.frames);
    EXPECT_TRUE(mixer.IsActive(id));
    EXPECT_NEAR(mixer.Position(id), c.expected, 1e-6) << c.clipRate << " Hz at pitch " << c.pitch;
  }
}

TEST(Mixer, ResamplingInterpolatesBetweenFramesAndStereoKeepsItsSides) {
  auto ramp = std::make_shared<AudioClip>();
  ramp->name = "Ramp";
  ramp->sampleRate = 48000;
  ramp->channels = 2;
  ramp->samples = {0, 16384, 8192, -16384, 16384, 0};  // left rises, right falls
  Mixer mixer(48000);
  mixer.Start(ramp, {1, 1, 0.5f, false});
  // At pitch 0.5 the voice reads frames 0, 0.5, 1 and 1.5. Half-way between the first two, left is
  // (0 + 8192) / 2 = 4096, or 0.125, and right is (16384 - 16384) / 2 = 0.
  auto out = Mix(mixer, 4);
  EXPECT_FLOAT_EQ(out[0], 0.0f);
  EXPECT_FLOAT_EQ(out[2], 0.125f) << "half-way between frames 0 and 1";
  EXPECT_FLOAT_EQ(out[4], 0.25f);
  EXPECT_FLOAT_EQ(out[1], 0.5f);
  EXPECT_FLOAT_EQ(out[3], 0.0f);
  EXPECT_FLOAT_EQ(out[5], -0.5f);
}

TEST(Mixer, AVoiceEndsAtTheEndOfItsClipUnlessItLoops) {
  Mixer mixer(48000);
  VoiceId once = mixer.Start(Constant(16384, 1000), {1, 1, 1, false});
  VoiceId looped = mixer.Start(Constant(16384, 1000), {1, 1, 1, true});
  // Leaves one frame of the 1000, so the next mix crosses the end inside its buffer.
  Mix(mixer, 999);
  EXPECT_TRUE(mixer.IsActive(once));
  auto out = Mix(mixer, 4);
  EXPECT_FLOAT_EQ(out[0], 1.0f) << "both voices for the last frame";
  EXPECT_FLOAT_EQ(out[2], 0.5f) << "only the looped one after";
  EXPECT_FALSE(mixer.IsActive(once));
  EXPECT_EQ(mixer.Position(once), 0);
  // 999 + 4 + 1497 = 2500 frames in all, which is two whole loops and 500 frames.
  Mix(mixer, 1497);
  EXPECT_TRUE(mixer.IsActive(looped));
  EXPECT_NEAR(mixer.Position(looped), 500.0 / 48000, 1e-9);
  mixer.Set(looped, {1, 1, 1, false});  // stop looping: ends at the next end
  // 500 frames remain before the end, so 501 goes just past it.
  Mix(mixer, 501);
  EXPECT_EQ(mixer.ActiveCount(), 0u);
}

TEST(Mixer, RefusesWhatCannotPlayAndNeverReusesAnId) {
  Mixer mixer;
  // An id of 0 means refused: here for no clip, then for a clip with no frames, then for three
  // channels.
  EXPECT_EQ(mixer.Start(nullptr, {}), 0u);
  EXPECT_EQ(mixer.Start(Constant(1, 0), {}), 0u);
  EXPECT_EQ(mixer.Start(Constant(1, 10, 48000, 3), {}), 0u);
  VoiceId first = mixer.Start(Constant(1, 10), {});
  mixer.Stop(first);
  mixer.Stop(first);
  VoiceId second = mixer.Start(Constant(1, 10), {});
  EXPECT_NE(first, second);
  EXPECT_FALSE(mixer.IsActive(first));
  // Starts at 1 because the second voice already takes one of the places.
  for (std::size_t i = 1; i < Mixer::kMaxVoices; ++i) mixer.Start(Constant(1, 10), {});
  EXPECT_EQ(mixer.ActiveCount(), Mixer::kMaxVoices);
  EXPECT_EQ(mixer.Start(Constant(1, 10), {}), 0u) << "all voices busy";
  mixer.SetPosition(second, 99);  // clamped to the clip's end
  EXPECT_NEAR(mixer.Position(second), 10.0 / 48000, 1e-12);
}

// A clip dropped by its owner while a voice plays it stays alive until the
// voice is done; mixing on another thread while the main thread starts and
// stops voices is safe.
TEST(Mixer, MixesOnAnotherThreadWhileTheMainThreadChangesVoices) {
  Mixer mixer(48000);
  std::atomic<bool> stop{false};
  std::thread audio([&] {
    std::vector<float> out(512 * 2);
    while (!stop) mixer.Mix(out.data(), 512);
  });
  for (int i = 0; i < 2000; ++i) {
    // 300 frames at pitch 1.5 last 200 output frames, less than one 512-frame mix, so a voice may
    // already have ended when Set or Stop is called with its id.
    VoiceId id = mixer.Start(Constant(100, 300), {1, 1, 1.5f, i % 3 == 0});
    mixer.Set(id, {0.5f, 0.5f, 1, false});
    if (i % 2 == 0) mixer.Stop(id);
    (void)mixer.Voices();
  }
  stop = true;
  // Joined before the final count, so no mix can be running while the voices are stopped and
  // counted.
  audio.join();
  mixer.StopAll();
  EXPECT_EQ(mixer.ActiveCount(), 0u);
}

}  // namespace
}  // namespace engine
