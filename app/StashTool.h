#pragma once
// `sniper stash`: reads and writes settings store files outside the game.
//
//   sniper stash dump FILE    prints the file's table as JSON: a list of
//                             {"key", "type", "value"} (types bool, int32,
//                             string, null, record)
//   sniper stash write FILE   replaces the file's table with such a list
//                             read on standard input
//
// Both seal and open with the pass phrase setting (`--pass-phrase-file`,
// else $SNIPER_STASH_PASS_PHRASE, else the built-in phrase). A file or input
// that cannot be used gives one line on standard error and exit status 1,
// with nothing on standard output; `write` replaces the file atomically and
// refuses to replace a file that does not open as a store.

#include <string>
#include <string_view>

namespace CLI {
class App;
}

namespace app {

struct StashToolOptions {
  enum class Command { None, Dump, Write };
  Command command = Command::None;
  std::string file;
};

// Adds the `stash` subcommand and its two commands to `cli`; its
// `--pass-phrase-file` fills `passPhraseFile`.
void AddStashCommand(CLI::App& cli, StashToolOptions& options, std::string& passPhraseFile);

// Runs the parsed command; returns the exit status.
int RunStashTool(const StashToolOptions& options, std::string_view passPhraseFile);

}  // namespace app
