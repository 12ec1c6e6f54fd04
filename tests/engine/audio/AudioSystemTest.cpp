/*
 * Checks audio playback from the source component down to the mixer's voices and the output
 * device. The fixture puts a silent AudioSystem into a World, and stepping the world advances the
 * voices, which makes times and peaks predictable. Tests change a source's fields, run some
 * frames, then read the source, the mixer, the play log or the captured log. The device choice
 * tests build their own AudioSystem instead, after setting the environment variables that decide
 * which device opens.
 */
#include "engine/audio/AudioSystem.h"

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SilentAudioDevice.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <thread>

namespace engine {
namespace {

constexpr double kFrame = 1.0 / 120.0;

AudioClipPtr Clip(std::string name, double seconds, int rate = 48000) {
  auto clip = std::make_shared<AudioClip>();
  clip->name = std::move(name);
  clip->sampleRate = rate;
  // 16384 is half of the 16-bit full scale, so a single voice at volume 1 peaks at 0.5, and the
  // expected peaks below build on that.
  clip->samples.assign(static_cast<std::size_t>(seconds * rate), 16384);
  return clip;
}

class AudioSystemTest : public ::testing::Test {
 protected:
  World world;
  // Declared after world because the world owns the service and this is a reference into it; the
  // initializers run in declaration order.
  AudioSystem& audio = world.AddService(std::make_unique<AudioSystem>(AudioSettings{true}));
  AudioClipPtr second = Clip("Second", 1.0);

  // As the content loader makes one: fields set before the object wakes.
  AudioSource* MakeSource(const char* name = "Speaker") {
    SceneObject* object = world.CreateObject(name);
    // Waking is what starts a source that plays on awake, so the object stays inactive until its
    // clip is set.
    object->SetActive(false);
    auto* source = object->AddComponent<AudioSource>();
    source->clip = second;
    object->SetActive(true);
    return source;
  }
  void Seconds(double s) {
    // Adding 0.5 rounds to the nearest whole frame, so 0.5 s is 60 frames even if the division
    // lands just below 60.
    for (int i = 0, n = static_cast<int>(s / kFrame + 0.5); i < n; ++i) world.StepFrame(kFrame);
  }
  // The cast holds because the fixture asks for the silent device, which the first test asserts.
  float Peak() { return static_cast<SilentAudioDevice&>(audio.Device()).LastPeak(); }
};

TEST_F(AudioSystemTest, ASourcePlaysAdvancesOnTheSilentDeviceStopsAndIsRecorded) {
  ASSERT_TRUE(audio.IsSilent());
  AudioSource* source = MakeSource();
  EXPECT_TRUE(source->IsPlaying()) << "plays on awake";
  // Ends the play that waking started. That play still has its record, so the later Play is the
  // second entry in the log, made at 0.25 s.
  source->Stop();
  Seconds(0.25);
  source->volume = 0.8f;
  source->Play();
  Seconds(0.5);
  EXPECT_TRUE(source->IsPlaying());
  EXPECT_NEAR(source->Time(), 0.5, 1e-4);
  EXPECT_TRUE(audio.IsClipPlaying("Second"));
  EXPECT_NEAR(Peak(), 0.4f, 1e-3) << "half scale at volume 0.8";
  source->Stop();
  EXPECT_FALSE(source->IsPlaying());
  EXPECT_EQ(source->Time(), 0);
  EXPECT_FALSE(audio.IsClipPlaying("Second"));

  ASSERT_EQ(audio.PlayLog().size(), 2u);
  const AudioPlayRecord& r = audio.PlayLog().back();
  EXPECT_EQ(r.clipName, "Second");
  EXPECT_EQ(r.objectName, "Speaker");
  EXPECT_NEAR(r.realTime, 0.25, 1e-4);
  EXPECT_FLOAT_EQ(r.volume, 0.8f);
  EXPECT_FLOAT_EQ(r.pitch, 1);
  EXPECT_FALSE(r.oneShot);
  EXPECT_EQ(audio.PlayCount("Second"), 2u);
}

TEST_F(AudioSystemTest, APitchChangeWhilePlayingChangesHowFastTheClipRunsOut) {
  AudioSource* source = MakeSource();
  Seconds(0.25);
  source->pitch = 2;
  Seconds(0.25);
  // 0.25 s at pitch 1 plus 0.25 s at pitch 2 gives 0.25 + 0.5 = 0.75 s into the clip.
  EXPECT_NEAR(source->Time(), 0.75, 1e-4);
  EXPECT_FLOAT_EQ(audio.GetMixer().Voices().at(0).params.pitch, 2);
  // The remaining 0.25 s of clip takes 0.125 s at pitch 2, which is 15 frames: after 14 it still
  // plays, and the next frame ends it.
  Seconds(0.125 - kFrame);
  EXPECT_TRUE(source->IsPlaying());
  Seconds(kFrame);
  EXPECT_FALSE(source->IsPlaying()) << "the last quarter ran out in 0.125 s at pitch 2";
}

TEST_F(AudioSystemTest, PlaybackRunsOnRealTimeAndLoopsWrap) {
  AudioSource* source = MakeSource();
  source->loop = true;
  // A factor of 0 holds back game time; the clip must go on regardless.
  world.GetTime().SetPauseFactor(0);
  Seconds(1.25);
  EXPECT_TRUE(source->IsPlaying());
  // 1.25 s into a looping 1 s clip wraps to 0.25 s.
  EXPECT_NEAR(source->Time(), 0.25, 1e-4);
  source->SetTime(0.9);
  source->loop = false;
  // From 0.9 s there is 0.1 s left, and the extra frame carries the voice past the end now that
  // looping is off.
  Seconds(0.1 + kFrame);
  EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioSystemTest, PlayRestartsWhileOneShotsPlayAlongsideAndStopEndsThemAll) {
  AudioSource* source = MakeSource();
  Seconds(0.5);
  source->PlayOneShot(Clip("Shot", 0.1), 0.5f);
  source->Play();
  Seconds(kFrame);
  // Without a restart this would read 0.5 s plus a frame. The one-shot has its own voice, so it
  // does not affect the source's time.
  EXPECT_NEAR(source->Time(), kFrame, 1e-4) << "from the start again";
  EXPECT_EQ(audio.GetMixer().ActiveCount(), 2u);
  EXPECT_TRUE(audio.IsClipPlaying("Shot"));
  // The main voice gives 0.5 and the one-shot 0.5 × 0.5 = 0.25, which sum to 0.75.
  EXPECT_NEAR(Peak(), 0.75f, 1e-3) << "the one-shot at half the source's volume";
  // Entry 0 is the play on awake, entry 1 the one-shot and entry 2 the restart.
  EXPECT_TRUE(audio.PlayLog()[1].oneShot);
  EXPECT_FLOAT_EQ(audio.PlayLog()[1].volume, 0.5f);
  source->Stop();
  EXPECT_EQ(audio.GetMixer().ActiveCount(), 0u);

  source->PlayOneShot(Clip("Shot", 0.1));
  EXPECT_TRUE(source->IsPlaying()) << "a one-shot alone counts as playing";
  // Time follows the main clip, which was stopped, so a lone one-shot leaves it at 0.
  EXPECT_EQ(source->Time(), 0);
}

TEST_F(AudioSystemTest, AMutedSourcePlaysSilentlyAndStillEnds) {
  AudioSource* source = MakeSource();
  source->mute = true;
  Seconds(0.5);
  EXPECT_EQ(Peak(), 0);
  EXPECT_NEAR(source->Time(), 0.5, 1e-4);
  source->mute = false;
  Seconds(kFrame);
  EXPECT_GT(Peak(), 0);
  source->mute = true;
  // With the earlier 0.5 s and one frame this passes the clip's 1 s, so muting must not hold the
  // voice in place.
  Seconds(0.5);
  EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioSystemTest, DisablingOrDestroyingASourceStopsItAndADisabledOneDoesNotPlay) {
  LogCapture log;
  AudioSource* a = MakeSource("A");
  AudioSource* b = MakeSource("B");
  a->SetEnabled(false);
  EXPECT_FALSE(a->IsPlaying());
  a->Play();
  EXPECT_FALSE(a->IsPlaying());
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "A (AudioSource)"));
  world.Destroy(&b->Object());
  Seconds(kFrame);
  EXPECT_EQ(audio.GetMixer().ActiveCount(), 0u);

  auto* quiet = world.CreateObject("Quiet")->AddComponent<AudioSource>();
  // Enabling can also start playback, so this is cleared before the component is switched off and
  // on again.
  quiet->playOnAwake = false;
  quiet->clip = second;
  quiet->SetEnabled(false);
  quiet->SetEnabled(true);
  EXPECT_FALSE(quiet->IsPlaying());
  quiet->clip = nullptr;
  // Two plays without a clip must give one warning between them, or the count below would be 3.
  quiet->Play();
  quiet->Play();
  EXPECT_EQ(log.Count(LogLevel::Warning), 2u) << "one for the disabled play, one for no clip";
}

TEST_F(AudioSystemTest, SpatialSourcesFadeWithDistanceAndPanToTheListenersSide) {
  AudioSource* source = MakeSource();
  source->spatialBlend = 1;
  source->minDistance = 1;
  source->maxDistance = 21;
  source->GetTransform().SetPosition({10, 0, 0});  // to the right, 9 m into the fade
  Seconds(kFrame);
  // Voices holds the parameters last handed to the mixer, so a frame has to run after a field
  // changes before they are read.
  VoiceParams p = audio.GetMixer().Voices().at(0).params;
  EXPECT_FLOAT_EQ(p.gainLeft, 1) << "no listener: heard as if not spatial";
  EXPECT_FLOAT_EQ(p.gainRight, 1);

  world.CreateObject("Camera")->AddComponent<AudioListener>();
  Seconds(kFrame);
  p = audio.GetMixer().Voices().at(0).params;
  EXPECT_NEAR(p.gainLeft, 0, 1e-5);
  // The fade is linear from 1 m to 21 m: at 10 m the gain is (21 - 10) / 20 = 0.55. The source is
  // directly to the right, so the left side gets nothing.
  EXPECT_NEAR(p.gainRight, 0.55f, 1e-5);

  source->spatialBlend = 0.5f;
  Seconds(kFrame);
  p = audio.GetMixer().Voices().at(0).params;
  // Half blend takes the distance gain half-way from 1 to 0.55, which is 0.775, and the pan
  // half-way too, which leaves the left side at half of that.
  EXPECT_NEAR(p.gainLeft, 0.775f * 0.5f, 1e-5);
  EXPECT_NEAR(p.gainRight, 0.775f, 1e-5);

  source->spatialBlend = 1;
  source->GetTransform().SetPosition({0, 0, 30});  // ahead, beyond the fade
  Seconds(kFrame);
  p = audio.GetMixer().Voices().at(0).params;
  EXPECT_EQ(p.gainLeft, 0);
  EXPECT_EQ(p.gainRight, 0);
}

TEST_F(AudioSystemTest, TheNewestListenerIsUsedWithAWarning) {
  LogCapture log;
  auto* first = world.CreateObject("First")->AddComponent<AudioListener>();
  auto* second = world.CreateObject("Second")->AddComponent<AudioListener>();
  EXPECT_EQ(audio.Listener().Get(), second);
  EXPECT_EQ(log.Count(LogLevel::Warning), 1u);
  second->SetEnabled(false);
  // Disabling the newest listener does not bring back the first, even though that one is still
  // enabled.
  EXPECT_FALSE(audio.Listener());
  (void)first;
}

TEST(AudioSource, WithoutAnAudioSystemNothingPlaysAndOneWarningSaysWhy) {
  LogCapture log;
  World world;
  auto* source = world.CreateObject("Lonely")->AddComponent<AudioSource>();
  source->clip = Clip("Second", 1);
  source->Play();
  source->Play();
  EXPECT_FALSE(source->IsPlaying());
  // The second Play fails just as the first does but stays quiet, so a source played repeatedly
  // cannot flood the log.
  EXPECT_EQ(log.Count(LogLevel::Warning), 1u);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "no audio system"));
}

// Each case runs in its own process (CTest runs tests one by one), so the
// environment can be set freely.
TEST(AudioDeviceChoice, SilenceCanBeAskedForThroughTheEnvironment) {
  // Set before the AudioSystem is constructed, because the choice of device is already made when
  // the constructor returns.
  setenv(AudioSystem::kSilentEnvVar, "1", 1);
  LogCapture log;
  AudioSystem audio;
  EXPECT_TRUE(audio.IsSilent());
  EXPECT_TRUE(log.Contains(LogLevel::Info, AudioSystem::kSilentEnvVar));
  unsetenv(AudioSystem::kSilentEnvVar);
}

TEST(AudioDeviceChoice, WhenNoDeviceOpensTheGameGoesOnSilentlyWithOneInfoLine) {
  // Cleared so that silence here comes from the driver that fails to open and not from the request
  // tested above.
  unsetenv(AudioSystem::kSilentEnvVar);
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  LogCapture log;
  {
    World world;
    auto& audio = world.AddService(std::make_unique<AudioSystem>());
    EXPECT_TRUE(audio.IsSilent());
    auto* source = world.CreateObject("S")->AddComponent<AudioSource>();
    source->clip = Clip("Second", 1);
    source->Play();
    world.StepFrame(0.1);
    EXPECT_NEAR(source->Time(), 0.1, 1e-4) << "the silent device still advances";
  }
  EXPECT_EQ(log.Lines().size(), 1u);
  EXPECT_TRUE(log.Contains(LogLevel::Info, "no sound device"));
  unsetenv("SDL_AUDIODRIVER");
}

// SDL's "dummy" driver pulls frames on its own thread in real time, like a
// sound card: the voice advances without any Update.
TEST(AudioDeviceChoice, OnARealDeviceTheAudioThreadAdvancesTheVoices) {
  unsetenv(AudioSystem::kSilentEnvVar);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  World world;
  auto& audio = world.AddService(std::make_unique<AudioSystem>());
  if (audio.IsSilent()) GTEST_SKIP() << "this SDL has no dummy audio driver";
  auto* source = world.CreateObject("S")->AddComponent<AudioSource>();
  // Made at the device's own rate, and 30 s long so that it outlasts the 5 s deadline and must
  // still be playing at the end.
  source->clip = Clip("Long", 30, audio.Device().SampleRate());
  source->Play();
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  // No frame is stepped here, so progress has to come from the device's thread. Polling ends as
  // soon as the voice moves, and the deadline keeps a stuck device from hanging the test.
  while (source->Time() == 0 && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  EXPECT_GT(source->Time(), 0);
  EXPECT_TRUE(source->IsPlaying());
  unsetenv("SDL_AUDIODRIVER");
}

TEST_F(AudioSystemTest, ClipsAreRegisteredByNameReplacedAndRefusedWhenEmpty) {
  AudioClipPtr first = Clip("First", 0.5);
  audio.RegisterClip("Shot", first);
  EXPECT_EQ(audio.FindClip("Shot"), first);
  EXPECT_EQ(audio.FindClip("Other"), nullptr);
  // The same name again replaces the entry, so the count at the end of this test is 1 and not 2.
  audio.RegisterClip("Shot", second);
  EXPECT_EQ(audio.FindClip("Shot"), second);

  LogCapture log;
  audio.RegisterClip("", first);
  audio.RegisterClip("Empty", nullptr);
  EXPECT_EQ(log.Count(LogLevel::Warning), 2u);
  EXPECT_EQ(audio.FindClip("Empty"), nullptr);
  EXPECT_EQ(audio.ClipCount(), 1u);
}

TEST_F(AudioSystemTest, ASourceTakesItsClipByNameWhenEnabledAndWhenItPlays) {
  audio.RegisterClip("Second", second);
  AudioClipPtr other = Clip("Other", 0.5);
  audio.RegisterClip("Other", other);

  SceneObject* object = world.CreateObject("Speaker");
  object->SetActive(false);
  auto* source = object->AddComponent<AudioSource>();
  source->clipName = "Second";
  object->SetActive(true);
  // Enabling looks the name up and fills in the clip, which was never set directly.
  EXPECT_EQ(source->clip, second);
  EXPECT_TRUE(audio.IsClipPlaying("Second")) << "plays on awake with the named clip";

  source->clipName = "Other";
  // Play looks the name up again, so changing clipName on a live source takes effect here and
  // replaces the clip resolved earlier.
  source->Play();
  EXPECT_EQ(source->clip, other);
  EXPECT_TRUE(audio.IsClipPlaying("Other"));
  EXPECT_FALSE(audio.IsClipPlaying("Second")) << "Play replaced what it started before";
}

TEST_F(AudioSystemTest, AnUnknownClipNameIsWarnedAboutOncePerNameAndPlaysNothing) {
  LogCapture log;
  SceneObject* object = world.CreateObject("Speaker");
  object->SetActive(false);
  auto* source = object->AddComponent<AudioSource>();
  source->clipName = "Missing";
  object->SetActive(true);
  source->Play();
  source->Play();
  Seconds(0.1);
  // Counts log lines by the quoted name, so a warning about one name is not mistaken for a warning
  // about another.
  auto named = [&](std::string_view name) {
    std::size_t n = 0;
    for (const LogLine& line : log.Lines()) {
      if (line.text.find(fmt::format("no audio clip named \"{}\"", name)) != std::string::npos) ++n;
    }
    return n;
  };
  EXPECT_EQ(named("Missing"), 1u);
  EXPECT_TRUE(audio.PlayLog().empty());
  EXPECT_FALSE(source->IsPlaying());

  // Another unknown name is worth its own warning; a known one then plays.
  source->clipName = "AlsoMissing";
  source->Play();
  EXPECT_EQ(named("AlsoMissing"), 1u);
  // Having warned about a name must not mark it as missing for good: once registered, the next
  // Play finds it.
  audio.RegisterClip("AlsoMissing", second);
  source->Play();
  EXPECT_TRUE(source->IsPlaying());
}

}  // namespace
}  // namespace engine
