// Starts the game in a window (under Xvfb on machines without a display),
// has it write a screenshot of the renderer's showcase scene with its
// heads-up display, and checks the picture: drawn, not blank, the expected
// colours where the known things are; and the same in full screen, where
// the picture fills the display (Xvfb has no window manager).

#include <gtest/gtest.h>

#include "Picture.h"
#include "support/TempFolder.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

using app_testing::Picture;

TEST(Screenshot, TheShowcaseSceneIsDrawn) {
  if (std::getenv("DISPLAY") == nullptr) {
    GTEST_SKIP() << "no display: run under Xvfb (xvfb-run) to test the window";
  }
  const engine::testing::TempFolder folder;
  const std::filesystem::path& dir = folder.Path();
  const std::filesystem::path png = dir / "showcase.png";
  const std::string command = std::string(SNIPER_BINARY) + " --bench-scene --size 640x360 --frames 30" +
                              " --screenshot " + png.string() + " --data-dir " + (dir / "data").string() +
                              " --no-sound 2>" + (dir / "log.txt").string();
  ASSERT_EQ(std::system(command.c_str()), 0) << std::ifstream(dir / "log.txt").rdbuf();

  Picture p;
  ASSERT_TRUE(p.Load(png));
  EXPECT_EQ(p.width, 640);
  EXPECT_EQ(p.height, 360);

  const unsigned char* sky = p.At(320, 60);
  EXPECT_GT(sky[2], sky[0] + 40) << "a blue day sky under the top bar";
  const unsigned char* ground = p.At(320, 350);
  EXPECT_GT(ground[1], ground[0] + 20) << "green ground at the bottom";
  EXPECT_GT(ground[1], ground[2] + 20);

  // The field has grey props and red barrels or outlines somewhere.
  int grey = 0, red = 0;
  for (int y = 0; y < p.height; ++y) {
    for (int x = 0; x < p.width; ++x) {
      const unsigned char* c = p.At(x, y);
      if (std::abs(c[0] - c[1]) < 10 && std::abs(c[1] - c[2]) < 10 && c[0] > 120) ++grey;
      if (c[0] > 150 && c[1] < 60 && c[2] < 60) ++red;
    }
  }
  EXPECT_GT(grey, 2000);
  EXPECT_GT(red, 20);

  // The heads-up display on top: a gold coin at the top left, the white
  // level text at the top centre.
  int gold = 0, white = 0;
  for (int y = 0; y < 40; ++y) {
    for (int x = 0; x < p.width; ++x) {
      const unsigned char* c = p.At(x, y);
      if (x < 40 && c[0] > 200 && c[1] > 150 && c[2] < 90) ++gold;
      if (x > 240 && x < 400 && c[0] > 230 && c[1] > 230 && c[2] > 230) ++white;
    }
  }
  EXPECT_GT(gold, 30);
  EXPECT_GT(white, 30);
}

// Full screen without a window manager: the window covers the display and
// the interface is laid out for it, the top bar's level text at the top.
TEST(Screenshot, FullScreenFillsTheDisplay) {
  if (std::getenv("DISPLAY") == nullptr) {
    GTEST_SKIP() << "no display: run under Xvfb (xvfb-run) to test the window";
  }
  const engine::testing::TempFolder folder;
  const std::filesystem::path& dir = folder.Path();
  const std::filesystem::path png = dir / "fullscreen.png";
  const std::string command = std::string(SNIPER_BINARY) +
                              " --bench-scene --size 640x360 --fullscreen --frames 30" +
                              " --screenshot " + png.string() + " --data-dir " +
                              (dir / "data").string() + " --no-sound 2>" + (dir / "log.txt").string();
  ASSERT_EQ(std::system(command.c_str()), 0) << std::ifstream(dir / "log.txt").rdbuf();

  Picture p;
  ASSERT_TRUE(p.Load(png));
  EXPECT_EQ(p.width, 1280) << "the display's size (the test's Xvfb screen)";
  EXPECT_EQ(p.height, 720);
  int white = 0;
  for (int y = 0; y < 80; ++y) {
    for (int x = 480; x < 800; ++x) {
      const unsigned char* c = p.At(x, y);
      if (c[0] > 230 && c[1] > 230 && c[2] > 230) ++white;
    }
  }
  EXPECT_GT(white, 100) << "the level text at the top of the display";
  const unsigned char* ground = p.At(640, 700);
  EXPECT_GT(ground[1], ground[0] + 20) << "the field drawn to the bottom";
}

}  // namespace
