// Starts the game in a window (under Xvfb on machines without a display)
// on the screens' showcase scenes and checks each picture: drawn, not
// blank, the expected colours where the known things are. Frames are of
// the virtual clock, so the popups have opened and settled when shot.

#include <gtest/gtest.h>

#include "Picture.h"
#include "support/TempFolder.h"

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

namespace {

using app_testing::Picture;

bool Gold(const unsigned char* c) {
  return c[0] > 200 && c[1] > 150 && c[2] < 100;
}
bool White(const unsigned char* c) {
  return c[0] > 225 && c[1] > 225 && c[2] > 225;
}
bool Green(const unsigned char* c) {
  return c[1] > 140 && c[1] > c[0] + 50 && c[1] > c[2] + 50;
}
bool Blue(const unsigned char* c) {
  return c[2] > 180 && c[2] > c[0] + 80;
}
bool Red(const unsigned char* c) {
  return c[0] > 180 && c[1] < 90 && c[2] < 100;
}

class ScreensScreenshot : public ::testing::Test {
 protected:
  // Shoots `scene` at 1280x720 after `frames` frames; false when it failed.
  bool Shoot(const std::string& scene, int frames, Picture& p) {
    if (std::getenv("DISPLAY") == nullptr) return false;
    // A folder of this run's own: the game holds one instance per data
    // folder, so two runs of this test at once must not share one.
    const std::filesystem::path& dir = folder_.Path();
    const std::filesystem::path png = dir / (scene + ".png");
    std::filesystem::remove(png);
    const std::string command =
        std::string(SNIPER_BINARY) + " --scene " + scene + " --size 1280x720 --frames " +
        std::to_string(frames) + " --screenshot " + png.string() + " --data-dir " +
        (dir / "data").string() + " --no-sound 2>" + (dir / (scene + ".log")).string();
    if (std::system(command.c_str()) != 0) return false;
    return p.Load(png) && p.width == 1280 && p.height == 720;
  }
  void SetUp() override {
    if (std::getenv("DISPLAY") == nullptr) {
      GTEST_SKIP() << "no display: run under Xvfb (xvfb-run) to test the window";
    }
  }

 private:
  engine::testing::TempFolder folder_;
};

TEST_F(ScreensScreenshot, TheVictoryPopupIsDrawn) {
  Picture p;
  ASSERT_TRUE(Shoot("ScreenShowcaseVictory", 600, p));
  EXPECT_GT(p.Count(20, 10, 90, 90, Gold), 300) << "the top bar's coin";
  EXPECT_GT(p.Count(340, 130, 940, 240, Gold), 2000) << "the gold title";
  EXPECT_GT(p.Count(660, 560, 940, 630, Blue), 4000) << "the blue continue button";
  EXPECT_GT(p.Count(340, 560, 620, 630, Green), 4000) << "the green double button";
  EXPECT_GT(p.Count(860, 280, 920, 520, Gold), 800) << "a coin on each reward line";
}

TEST_F(ScreensScreenshot, TheDefeatPopupIsDrawn) {
  Picture p;
  ASSERT_TRUE(Shoot("ScreenShowcaseDefeat", 600, p));
  EXPECT_GT(p.Count(390, 120, 890, 190, Red), 2000) << "the red title";
  EXPECT_GT(p.Count(560, 260, 720, 410, Red), 2000) << "the heart";
  EXPECT_GT(p.Count(460, 445, 820, 525, Green), 6000) << "the green continue button";
  EXPECT_GT(p.Count(580, 570, 700, 605, White), 150) << "the retry label";
}

TEST_F(ScreensScreenshot, TheLevelMapIsDrawn) {
  Picture p;
  ASSERT_TRUE(Shoot("ScreenShowcaseMap", 600, p));
  EXPECT_GT(p.Count(0, 120, 1280, 580, Green), 100000) << "the green landscape";
  EXPECT_GT(p.Count(470, 595, 810, 685, Green), 8000) << "the play button";
  EXPECT_GT(p.Count(560, 625, 720, 655, White), 500) << "its label";
  EXPECT_GT(p.Count(0, 120, 1280, 580, Gold), 1000) << "the lit trail and the highlight";
}

}  // namespace
