/*
 * Declares the program's options with CLI11, parses the arguments into Options and then refuses
 * combinations that do not go together. Single values are judged by validators during the parse;
 * rules between options are judged afterwards, in an order that matters, because the implied
 * autoplay and the bot's default seed are filled in only near the end. The result is an exit
 * status, 0 after help or the version and 2 after a message on standard error, or nullopt to go
 * on. ContentDir is a separate step that picks the content folder from the parsed options.
 */
#include "CommandLine.h"
#include "EventsTool.h"
#include "services/ads/AdSdkPreset.h"

#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <charconv>
#include <cstdio>
#include <limits>

#include "ContentFolder.h"

namespace app {
namespace {

// A whole number 0 ... 2^64-1 in decimal, checked as typed: the conversion
// alone would clamp "-1" or a number too large without a word.
std::string UnsignedDecimal(const std::string& text) {
  // For an unsigned type from_chars accepts no sign, reports a number out of range as an error and
  // stops at the first character that is not a digit. So "-1" and "18446744073709551616" fail by
  // the error, and "12x" fails because `stop` falls short of the end.
  std::uint64_t value = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  if (text.empty() || error != std::errc() || stop != end) {
    return fmt::format("expected a whole number from 0 to {}, got '{}'",
                       std::numeric_limits<std::uint64_t>::max(), text);
  }
  // A CLI11 validator answers with an empty string for a good value and with the message for a bad
  // one; the lambdas below keep to this too.
  return {};
}

// An empty field stands for an option that was not given, as in the --data-dir test under
// --report. Without this check, an explicit empty value, say from an unset shell variable, would
// look the same as no option at all.
std::string NotEmpty(const std::string& text) {
  return text.empty() ? "needs a value; an empty one names nothing" : std::string();
}

}  // namespace

// Most options are bound to fields by reference, so the parse writes straight into `options`. When
// 2 is returned, some fields may already be filled, and the caller should not play on with them.
std::optional<int> ParseCommandLine(int argc, char** argv, Options& options) {
  CLI::App cli{"A single-player 3D sniper game.", "sniper"};
  cli.set_version_flag("--version", std::string(SNIPER_VERSION));
  cli.add_flag("--headless", options.headless,
               "Run without a window on the virtual clock, as fast as the CPU allows");
  // The first check settles that the text is a whole number in range; the second refuses 0, which
  // the first lets through.
  cli.add_option("--frames", options.frames, "Stop after N frames")
      ->check(UnsignedDecimal)
      ->check(CLI::PositiveNumber);
  cli.add_option("--seed", options.seed,
                 "Seed of the game's random generator (default: from the clock; 1 with --autoplay)")
      ->check(UnsignedDecimal);
  cli.add_option("--data-dir", options.dataDir,
                 "Folder for saved data and the log (default: $XDG_DATA_HOME/sniper or "
                 "~/.local/share/sniper)")
      ->check(NotEmpty);
  // The search runs even when --content-dir is given, because the help text that shows its result
  // is built before anything is parsed.
  const std::optional<std::filesystem::path> defaultContent = FindContentFolder();
  cli.add_option("--content-dir", options.contentDir,
                 fmt::format("Folder of the game's content: templates/ and scenes/ (default: {})",
                             defaultContent ? defaultContent->string()
                                            : "none found; " + DescribeContentFolderSearch()));
  cli.add_flag("--trace", options.trace, "Print development trace lines");
  cli.add_flag("--no-sound", options.noSound,
               "Play without sound (as does SNIPER_SILENT_AUDIO=1; headless runs never make any)");
  // The text is kept in a local and split into width and height only after the parse, so it must
  // live until then.
  std::string size;
  cli.add_option("--size", size, "Window size in pixels, WIDTHxHEIGHT (default 1280x720)")
      ->check([](const std::string& text) -> std::string {
        int w = 0, h = 0;
        char x = 0;
        // All three parts must be read: "1280x" yields two and is refused. The limits are
        // inclusive, from 160x90 to 16384x16384, so "100x80" is refused as too small.
        if (std::sscanf(text.c_str(), "%d%c%d", &w, &x, &h) != 3 || (x != 'x' && x != 'X') ||
            w < 160 || h < 90 || w > 16384 || h > 16384) {
          return "expected WIDTHxHEIGHT, e.g. 1280x720";
        }
        return {};
      });
  cli.add_flag("--fullscreen", options.fullscreen, "Start in full screen (F11 toggles)");
  cli.add_flag("--vsync", options.vsync, "Wait for the display's vertical sync");
  cli.add_option("--screenshot", options.screenshot,
                 "Render --frames frames (default 60), write the last one to this PNG and exit");
  cli.add_option("--bench-frames", options.benchFrames,
                 "Render N frames as fast as possible and print frame-time figures")
      ->check(UnsignedDecimal)
      ->check(CLI::PositiveNumber);
  cli.add_option("--scene", options.scene,
                 "Open the content scene scenes/NAME.json at start (e.g. RendererShowcase)");
  cli.add_flag("--bench-scene", options.benchScene,
               "Show the renderer's built-in benchmark scene (a field of props and people) "
               "instead of the game");
  cli.add_option("--quality", options.quality,
                 "Rendering quality for this run: low (no shadows), medium (the default) or high "
                 "(sharper, softer-edged shadows); without it, the settings popup's choice")
      ->check(CLI::IsMember({"low", "medium", "high"}));
  // Both ends of the range are allowed: at 0.25 the scene for a 1280x720 window is drawn at
  // 320x180.
  cli.add_option("--render-scale", options.renderScale,
                 "Draw the scene at S times the window's width and height (0.25 to 1), scaled up "
                 "to the window, for this run (without it, the window's size)")
      ->check(CLI::Range(0.25f, 1.0f));
  // The name is not checked here, since the level names come from the content; StoreBenchLevel
  // reports an unknown one.
  cli.add_option("--bench-level", options.benchLevel,
                 "Start the game in the campaign level NAME (e.g. CityNight); stored as the "
                 "level to play in the data folder");
  cli.add_flag("--autoplay", options.autoplay,
               "Let the bot play missions from the stored level on, through the same touches a "
               "person makes; one JSON line per mission on standard output");
  cli.add_flag("--autoplay-shop", options.autoplayShop,
               "With the bot: between missions it buys, in the shop, the strongest rifle the "
               "coins cover, and each mission line names the rifle (implies --autoplay)");
  // The check lets through only the two words, so a field that is not empty means the option was
  // given, and that is what switches the bot on further down.
  cli.add_option("--autoplay-hand", options.autoplayHand,
                 "How the bot's finger moves: bot (steady and quick, the default) or person "
                 "(slower after each shot, half as fast across the screen, trembling by a pixel "
                 "or two), to see what a level asks of a person (implies --autoplay; with "
                 "--report, every run plays so)")
      ->check(CLI::IsMember({"bot", "person"}));
  cli.add_option("--levels", options.levels, "Missions the bot plays with --autoplay (default 10)")
      ->check(CLI::Range(1, 100000));
  // The option's handle is kept because the rules after the parse ask count(), which tells whether
  // it was typed, whatever value its field holds.
  CLI::Option* tries =
      cli.add_option("--tries", options.tries,
                     "With the bot: play the stored level (see --bench-level) until it is won, at "
                     "most N tries, a loss retried from the defeat screen (instead of --levels)")
          ->check(CLI::Range(1, 100));
  cli.add_flag(
      "--report", options.report,
      "With --headless --autoplay: the balance report. The bot plays every campaign level with "
      "each seed (--seeds) from a fresh data folder, up to three tries, in child processes "
      "(--jobs), and a table per level is printed");
  // Stored as typed and not checked here: a backwards range such as "3-1" passes this function,
  // and ParseSeedList is what refuses it.
  CLI::Option* seeds =
      cli.add_option("--seeds", options.reportSeeds,
                     "The report's seeds: one (3), a range (1-10, the default) or a list (1,4,7)");
  // The delimiter splits one argument into several entries, so "A,B" gives two names.
  CLI::Option* reportLevels =
      cli.add_option("--report-levels", options.reportLevels,
                     "The report plays only these campaign levels (NAME,NAME,...)")
          ->delimiter(',');
  CLI::Option* reportJson = cli.add_option("--report-json", options.reportJson,
                                           "The report also writes its JSON form to FILE")
                                ->check(NotEmpty);
  CLI::Option* jobs = cli.add_option("--jobs", options.jobs,
                                     "Levels the report plays at once (default: the CPU count)")
                          ->check(CLI::Range(1, 1024));
  cli.add_option("--aim-sensitivity", options.aimSensitivity,
                 "Store the aim's sensitivity: the view's turn per pixel of drag times X "
                 "(default 1; kept for later runs)")
      ->check(CLI::Range(0.05f, 20.0f));
  // Both spellings write the same field; the one after the exclamation mark stores false.
  cli.add_flag("--invert-y,!--no-invert-y", options.invertY,
               "Store inverted vertical aim on (or off): dragging up then pitches the view down "
               "(kept for later runs)");
  CLI::App* check = cli.add_subcommand(
      "check-content",
      "Load and check every content file; list the problems and exit with 1 if there are any");
  // Lets the program's general options follow the subcommand's name, so that `sniper check-content
  // --content-dir DIR` is understood.
  check->fallthrough();
  check->add_flag("--summary", options.contentSummary,
                  "Also print what the campaign holds: levels per theme, vision mode and kind of "
                  "mission, and a line per level");
  // Runs only when the subcommand was given, which leaves a plain flag for the caller to test
  // instead of CLI11's own objects.
  check->callback([&options] { options.checkContent = true; });
  cli.add_flag("--offline", options.offline, "Start with the network forced offline");
  cli.add_option("--ads", options.ads,
                 "How the simulated ad SDK behaves: rewarded-only (default), always-fill, no-fill, "
                 "flaky, slow, init-fail, never-answers, or a JSON file of the same fields")
      ->check([](const std::string& value) -> std::string {
        std::string error;
        // Only the success of Resolve counts here; the field keeps the text as typed. An unknown
        // preset is thus refused as a usage error, with the message Resolve wrote.
        return AdSettings::AdSdkPreset::Resolve(value, error) ? std::string() : error;
      });
  cli.add_flag("--autoplay-ads", options.autoplayAds,
               "With the bot: watch the rewarded ads the screens offer (double rewards, one "
               "continue a lost level) and close every interstitial (implies --autoplay)");
  cli.add_flag("--dev", options.dev, "Turn on development keys (the test walker's controls)");
  cli.add_option("--pass-phrase-file", options.passPhraseFile,
                 "File holding the settings pass phrase (default: $SNIPER_STASH_PASS_PHRASE, else "
                 "the built-in phrase)");
  // These commands add their own entries to the same parser, so they have to be registered before
  // the parse. The stash command also receives the field that --pass-phrase-file fills.
  AddStashCommand(cli, options.stash, options.passPhraseFile);
  AddEventsCommand(cli, options.events);
  AddNotificationsCommand(cli, options.notifications);
  cli.add_option("--consent-endpoint", options.consentEndpoint,
                 "Address asked at start-up whether consent rules apply (http or https; empty: "
                 "not asked; default: the content's analytics settings)");
  cli.add_option("--consent-timeout-ms", options.consentTimeoutMs,
                 "Time allowed for the consent answer, in milliseconds (default 10000)")
      ->check(CLI::Range(1, 600000));
  // Help and version arrive as exceptions derived from ParseError, so they must be caught before
  // it; otherwise asking for help would print an error and return 2.
  try {
    cli.parse(argc, argv);
  } catch (const CLI::CallForHelp&) {
    fmt::print("{}", cli.help());
    return 0;
  } catch (const CLI::CallForVersion&) {
    fmt::print("{}\n", SNIPER_VERSION);
    return 0;
  } catch (const CLI::ParseError& e) {
    fmt::print(stderr, "sniper: {}\nRun 'sniper --help' for the options.\n", e.what());
    return 2;
  }
  // The size passed its check during the parse, so the separator can be skipped unread. Without
  // --size the width and height keep the values they came with.
  if (!size.empty()) std::sscanf(size.c_str(), "%d%*c%d", &options.width, &options.height);
  // A headless run has no window to draw in, so a picture or frame times cannot be asked of it.
  if (options.headless && (!options.screenshot.empty() || options.benchFrames)) {
    fmt::print(stderr, "sniper: --screenshot and --bench-frames need the window, not --headless\n");
    return 2;
  }
  // With --headless alone, --bench-level CityNight is refused; with --autoplay typed as well it
  // passes, and so it does in a window.
  if (!options.benchLevel.empty() &&
      (options.benchScene || !options.scene.empty() || (options.headless && !options.autoplay))) {
    fmt::print(stderr, "sniper: --bench-level starts the game in the window (or headless, with "
                       "the bot); it goes with none of --bench-scene, --scene and --headless "
                       "without --autoplay\n");
    return 2;
  }
  // count() is asked rather than the field, so a default value is not mistaken for something
  // typed. The message names the first such option in this order.
  for (const CLI::Option* option : {seeds, reportLevels, reportJson, jobs}) {
    if (option->count() > 0 && !options.report) {
      fmt::print(stderr, "sniper: {} goes with --report\n", option->get_name());
      return 2;
    }
  }
  // This block must stay above the line that gives a bot run seed 1: the report refuses --seed,
  // and after that line every report would seem to have been given one.
  if (options.report) {
    if (!options.headless || !options.autoplay) {
      fmt::print(stderr, "sniper: --report needs --headless --autoplay: the bot plays the levels "
                         "without a window\n");
      return 2;
    }
    // Each level and seed is played from a fresh folder of the report's own.
    if (!options.dataDir.empty() || options.seed || !options.benchLevel.empty() ||
        tries->count() > 0 || cli.get_option("--levels")->count() > 0 || !options.scene.empty() ||
        options.autoplayShop || options.autoplayAds) {
      // For --levels and --tries it matters that they were typed, so their counts are tested; the
      // other options are judged by their fields.
      fmt::print(stderr, "sniper: --report plays every campaign level from fresh data folders "
                         "of its own: it goes with none of --data-dir, --seed (use --seeds), "
                         "--bench-level (use --report-levels), --tries, --levels, --scene, "
                         "--autoplay-shop and --autoplay-ads\n");
      return 2;
    }
  }
  // The shop and ads options are named beside --autoplay because the flag they imply is not set
  // until further down.
  if (options.tries && !(options.autoplay || options.autoplayShop || options.autoplayAds)) {
    fmt::print(stderr, "sniper: --tries goes with --autoplay\n");
    return 2;
  }
  // Both options set how long the bot plays: --levels by a number of missions, --tries by the
  // winning of one level, so only one can hold.
  if (options.tries && cli.get_option("--levels")->count() > 0) {
    fmt::print(stderr,
               "sniper: --tries plays one level until it is won; it goes without --levels\n");
    return 2;
  }
  // The bot's own ways of playing bring the bot: without it they would start
  // a headless game that nobody plays and that never ends.
  if (options.autoplayShop || options.autoplayAds || !options.autoplayHand.empty()) options.autoplay = true;
  // With --scene the bot plays that scene's levels (a game scene such as
  // HazardTests).
  if (options.autoplay &&
      (!options.screenshot.empty() || options.benchFrames || options.benchScene)) {
    // The implied autoplay is already set at this point, so --autoplay-shop with --screenshot is
    // refused just as --autoplay with it is.
    fmt::print(stderr,
               "sniper: --autoplay plays the game; it goes with none of --screenshot, "
               "--bench-frames and --bench-scene\n");
    return 2;
  }
  // A bot run is repeatable: without --seed it plays with seed 1.
  if (options.autoplay && !options.seed) options.seed = 1;
  // From here the caller can rely on `options` as a whole: the combinations have been judged, and
  // the implied autoplay and its seed are in place beside what was typed.
  return std::nullopt;
}

// A folder given on the command line wins and is returned as it stands, without a look at whether
// it exists. Otherwise the search is made again, and the result is empty when it finds nothing, a
// case the caller has to handle.
std::string ContentDir(const Options& options) {
  if (!options.contentDir.empty()) return options.contentDir;
  const std::optional<std::filesystem::path> found = FindContentFolder();
  return found ? found->string() : std::string();
}

}  // namespace app
