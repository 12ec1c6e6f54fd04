#include "CommandLine.h"

#include <fmt/core.h>

#include <CLI/CLI.hpp>

namespace app {

std::optional<int> ParseCommandLine(int argc, char** argv, Options& options) {
  CLI::App cli{"A single-player 3D sniper game.", "sniper"};
  cli.set_version_flag("--version", std::string(SNIPER_VERSION));
  cli.add_flag("--headless", options.headless,
               "Run without a window on the virtual clock, as fast as the CPU allows");
  cli.add_option("--frames", options.frames, "Stop after N frames")->check(CLI::PositiveNumber);
  cli.add_option("--seed", options.seed,
                 "Seed of the game's random generator (default: from the clock)");
  cli.add_option("--data-dir", options.dataDir,
                 "Folder for saved data and the log (default: $XDG_DATA_HOME/sniper or "
                 "~/.local/share/sniper)");
  cli.add_flag("--trace", options.trace, "Print development trace lines");
  cli.add_flag("--offline", options.offline, "Start with the network forced offline");
  cli.add_option("--pass-phrase-file", options.passPhraseFile,
                 "File holding the settings pass phrase (default: $SNIPER_STASH_PASS_PHRASE, else "
                 "the built-in phrase)");
  AddStashCommand(cli, options.stash, options.passPhraseFile);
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
  return std::nullopt;
}

}  // namespace app
