#pragma once
// The game's command line: what `sniper --help` lists.

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "StashTool.h"

namespace app {

struct Options {
  bool headless = false;
  std::optional<std::uint64_t> frames;  // stop after this many frames
  std::optional<std::uint64_t> seed;    // engine generator seed; from the clock when unset
  std::string dataDir;                  // empty: the default data folder
  std::string contentDir;               // empty: the one found beside the executable
  bool trace = false;
  bool noSound = false;        // the silent audio device even with a window
  bool offline = false;        // start with the network forced offline
  bool dev = false;            // development keys on
  std::string ads = "rewarded-only";  // the simulated ad SDK's preset, or a JSON file
  bool autoplayAds = false;           // the bot watches the rewarded ads screens offer
  std::string passPhraseFile;  // empty: the environment variable, else the built-in phrase
  StashToolOptions stash;      // `sniper stash ...` instead of the game
  bool checkContent = false;   // the `check-content` command
  bool contentSummary = false;  // check-content --summary
  bool events = false;         // the `events` command
  bool notifications = false;  // the `notifications` command
  // The consent-region address and its time-out (unset: the content's
  // analytics/AnalyticsSettings.json).
  std::optional<std::string> consentEndpoint;
  std::optional<int> consentTimeoutMs;
  std::string scene;           // a content scene (scenes/NAME.json) to open instead of the game's
  bool autoplay = false;       // the bot plays the missions through the game's input
  int levels = 10;             // missions the bot plays (with --autoplay)
  bool autoplayShop = false;   // the bot also buys rifles between missions (implies --autoplay)
  // How the bot's finger moves (AutoplayHand::Named: "bot" or "person"; set,
  // it implies --autoplay).
  std::string autoplayHand;
  // With the bot: play the stored level until it is won, at most this many
  // tries (instead of --levels).
  std::optional<int> tries;
  // The balance report (BalanceReport.h).
  bool report = false;
  std::string reportSeeds = "1-10";
  std::vector<std::string> reportLevels;  // empty: every campaign level
  std::string reportJson;                 // empty: no JSON form
  std::optional<int> jobs;                // children at once; unset: the CPU count
  // Stored aim settings to set before the game starts (unset: keep them).
  std::optional<float> aimSensitivity;
  std::optional<bool> invertY;
  // When the program started (steady clock), for the start-up figures.
  std::chrono::steady_clock::time_point started = std::chrono::steady_clock::now();

  // Window.
  int width = 1280;
  int height = 720;
  bool fullscreen = false;
  bool vsync = false;
  std::string screenshot;                     // write frame `frames` here, then exit
  std::optional<std::uint64_t> benchFrames;   // run N frames and print frame times
  bool benchScene = false;                    // the renderer's built-in benchmark scene
  std::string benchLevel;                     // a campaign level to start in (by name)
  std::string quality;                        // low, medium or high; empty: the stored setting
  std::optional<float> renderScale;           // 0.25..1; empty: the quality's
};

// The content folder to use: --content-dir, else the one found beside the
// executable (ContentFolder.h); empty when there is none.
std::string ContentDir(const Options& options);

// Parses argv. Returns an exit status when the program should stop now
// (0 after --help or --version, 2 after a bad option, with its message
// printed), or nullopt to go on with `options` filled.
std::optional<int> ParseCommandLine(int argc, char** argv, Options& options);

}  // namespace app
