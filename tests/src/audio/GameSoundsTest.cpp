/*
 * Makes the game's sounds and checks the samples themselves: names, loudness, how soon a sound
 * starts, how loops join, and that making them again gives the same result. The tests share one
 * set, built before the first of them runs, and read it without changing it; PeakOf supplies the
 * loudness over a range of samples.
 */
#include "audio/GameSounds.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <set>
#include <string>

namespace Audio {
namespace {

class GameSoundsTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { sounds_ = new GameSounds(GameSounds::Make()); }
  static void TearDownTestSuite() { delete sounds_; }
  static GameSounds* sounds_;
};
GameSounds* GameSoundsTest::sounds_ = nullptr;

// The end is cut to the clip's length, so a range that runs past it is allowed; an empty range
// gives 0.
int PeakOf(const engine::AudioClip& clip, std::size_t from, std::size_t to) {
  int peak = 0;
  for (std::size_t i = from; i < std::min(to, clip.samples.size()); ++i) {
    peak = std::max(peak, std::abs(static_cast<int>(clip.samples[i])));
  }
  return peak;
}

TEST_F(GameSoundsTest, EverySoundIsMadeNamedOnceLoudButNotClipped) {
  const std::set<std::string> expected{
      "RifleShot",  "BoltStart",    "BoltEnd",     "ReloadStart", "ReloadEnd",    "Explosion1",
      "Explosion2", "ImpactDirt",   "ImpactMetal", "ImpactBody",  "ButtonTap1",   "ButtonTap2",
      "ButtonTap3", "VisionSwitch", "BulletFly",   "AmbienceDay", "AmbienceNight", "Footsteps",
      "EnemyShot",  "MusicMap",     "MusicMission"};
  std::set<std::string> names;
  for (const engine::AudioClipPtr& clip : sounds_->All()) {
    ASSERT_TRUE(clip);
    SCOPED_TRACE(clip->name);
    EXPECT_TRUE(clip->IsValid());
    EXPECT_TRUE(names.insert(clip->name).second) << "named once";
    const int peak = PeakOf(*clip, 0, clip->samples.size());
    // The factors are applied left to right in integers, giving bounds of 13106 and 31456; 4 / 10
    // worked out first would be 0.
    EXPECT_GT(peak, 32767 * 4 / 10);
    EXPECT_LE(peak, 32767 * 96 / 100);
    EXPECT_EQ(sounds_->Find(clip->name), clip);
  }
  EXPECT_EQ(names, expected);
  EXPECT_EQ(sounds_->Find("Nothing"), nullptr);
}

// A sound that answers an action feels laggy when it starts late: these must
// be loud within their first 10 ms.
TEST_F(GameSoundsTest, SoundsThatAnswerAnActionStartAtOnce) {
  for (const char* name :
       {"RifleShot", "BoltStart", "ReloadStart", "Explosion1", "Explosion2", "ImpactDirt",
        "ImpactMetal", "ImpactBody", "ButtonTap1", "ButtonTap2", "ButtonTap3", "VisionSwitch"}) {
    SCOPED_TRACE(name);
    engine::AudioClipPtr clip = sounds_->Find(name);
    ASSERT_TRUE(clip);
    // A hundredth of a second in samples: a rate of 22050 gives 220.
    const std::size_t tenMs = static_cast<std::size_t>(clip->sampleRate / 100);
    EXPECT_GT(PeakOf(*clip, 0, tenMs), 32767 / 5);
    EXPECT_LT(clip->Length(), 4.0);
  }
}

// The loops (ambience, footsteps, music): the jump from the last sample back
// to the first is no bigger than the biggest step between neighbours inside
// the clip. The ambience lasts eight seconds; the music a few.
TEST_F(GameSoundsTest, LoopsJoinWithoutAClick) {
  ASSERT_EQ(sounds_->ambience.size(), 2u);
  struct Loop {
    engine::AudioClipPtr clip;
    double minSeconds, maxSeconds;
  };
  for (const Loop& loop : {Loop{sounds_->ambience[0], 7.9, 9}, Loop{sounds_->ambience[1], 7.9, 9},
                           Loop{sounds_->footsteps, 0.3, 1}, Loop{sounds_->musicMap, 2, 6},
                           Loop{sounds_->musicMission, 2, 6}}) {
    const engine::AudioClipPtr& clip = loop.clip;
    ASSERT_TRUE(clip);
    SCOPED_TRACE(clip->name);
    const auto& s = clip->samples;
    int biggestStep = 0;
    for (std::size_t i = 1; i < s.size(); ++i)
      biggestStep = std::max(biggestStep, std::abs(s[i] - s[i - 1]));
    // Playback wraps from the last sample to the first, so this pair is one more step. With a
    // biggest inner step of 900, ends of 300 and -500 differ by 800 and pass.
    EXPECT_LE(std::abs(s.front() - s.back()), biggestStep);
    EXPECT_GE(clip->Length(), loop.minSeconds);
    EXPECT_LE(clip->Length(), loop.maxSeconds);
  }
}

TEST_F(GameSoundsTest, TheSameRateMakesTheSameSamples) {
  GameSounds again = GameSounds::Make();
  for (const engine::AudioClipPtr& clip : sounds_->All()) {
    // Compares sample by sample, so a sound built from unseeded randomness would fail here.
    EXPECT_EQ(again.Find(clip->name)->samples, clip->samples) << clip->name;
  }
  EXPECT_NE(sounds_->explosions[0]->samples, sounds_->explosions[1]->samples);
  GameSounds low = GameSounds::Make(22050);
  EXPECT_EQ(low.rifleShot->sampleRate, 22050);
  // The rate changes the number of samples and not the duration. One sample at 22050 lasts about
  // 0.045 ms, so the 1 ms allowed covers rounding to whole samples.
  EXPECT_NEAR(low.rifleShot->Length(), sounds_->rifleShot->Length(), 1e-3);
}

}  // namespace
}  // namespace Audio
