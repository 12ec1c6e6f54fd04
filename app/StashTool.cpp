/*
 * Converts a settings table to JSON and back, and puts each direction behind a command.
 * AddStashCommand only notes which command was parsed; RunStashTool later resolves the pass
 * phrase, builds the context and calls Dump or Write. Both open the file through OpenStore, which
 * turns what the store reports into one reason string. Write parses and checks the whole input
 * before it opens the store, so bad JSON ends the run with the file untouched. A single LogCapture
 * spans the run, and Detail takes the wording of a failure from it.
 */
#include "StashTool.h"

#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <climits>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <optional>
#include <system_error>
#include <vector>

#include "engine/log/Log.h"
#include "persistence/stash/PassPhraseSetting.h"
#include "persistence/stash/StashPersistentPath.h"

// Sections: the command line, JSON to and from tables, the two commands.

namespace app {
namespace {

using nlohmann::json;
using Persistence::GameConfig;
using Persistence::StashError;
using Persistence::StashNull;
using Persistence::StashTable;
using Persistence::StashValue;

// Standard input larger than this cannot hold a table the store can write.
constexpr std::size_t kMaxInputBytes = std::size_t{256} << 20;

// --- JSON to and from tables -------------------------------------------------------

json RecordToJson(const GameConfig& config) {
  // An absent dictionary stays null while an empty one becomes [], and RecordFromJson relies on
  // that difference when the table is read back.
  json dictionary = nullptr;
  if (config.dictionary) {
    dictionary = json::array();
    // Each pair becomes a two-element list such as [7, 3], because the keys are integers and a
    // JSON object takes only strings as keys.
    for (const auto& [key, value] : *config.dictionary) dictionary.push_back({key, value});
  }
  return {{"showNotification", config.showNotification},
          {"someVersion", config.someVersion ? json(*config.someVersion) : json(nullptr)},
          {"maxHealth", config.maxHealth},
          {"dictionary", dictionary}};
}

// The type name travels beside the value and comes from the alternative the variant holds. An
// int32 of 5 under the key "volume" gives {"key": "volume", "type": "int32", "value": 5}, and
// ValueFromJson later picks its branch by that name.
json TableToJson(const StashTable& table) {
  struct Converter {
    std::pair<const char*, json> operator()(const StashNull&) const { return {"null", nullptr}; }
    std::pair<const char*, json> operator()(bool value) const { return {"bool", value}; }
    std::pair<const char*, json> operator()(std::int32_t value) const { return {"int32", value}; }
    std::pair<const char*, json> operator()(const std::string& value) const {
      return {"string", value};
    }
    std::pair<const char*, json> operator()(const GameConfig& value) const {
      return {"record", RecordToJson(value)};
    }
  };
  // Starts as a list, not as null, so that an empty table prints [], which TableFromJson accepts.
  json entries = json::array();
  for (const auto& [key, value] : table) {
    auto [type, converted] = std::visit(Converter{}, value);
    entries.push_back({{"key", key}, {"type", type}, {"value", std::move(converted)}});
  }
  return entries;
}

// Why standard input does not describe a table.
struct InputError {
  std::string reason;
};

// Accepts whole numbers in the int32 range and returns nothing for the rest. The parser keeps
// non-negative integers as unsigned and negative ones as signed, so each kind is checked in its
// own type. 2147483647 passes, 2147483648 does not, and 1.0 is a floating-point value and is
// refused, not rounded.
std::optional<std::int32_t> AsInt32(const json& value) {
  if (!value.is_number_integer()) return std::nullopt;
  if (value.is_number_unsigned()) {
    const auto n = value.get<std::uint64_t>();
    // The comparison is made in unsigned 64 bits before any narrowing: read as signed,
    // 18446744073709551615 would turn into -1 and pass.
    if (n > static_cast<std::uint64_t>(INT32_MAX)) return std::nullopt;
    return static_cast<std::int32_t>(n);
  }
  const auto n = value.get<std::int64_t>();
  if (n < INT32_MIN || n > INT32_MAX) return std::nullopt;
  return static_cast<std::int32_t>(n);
}

// An empty result means success. After an error `config` may be half filled, which does no harm
// because ValueFromJson then drops it.
std::optional<InputError> RecordFromJson(const json& value, GameConfig& config) {
  if (!value.is_object()) return InputError{"a record value must be an object"};
  // All four members must be there, even if null, so a forgotten one is an error and not a silent
  // default. The check also makes the lookups below valid: operator[] on a const json needs a key
  // that exists.
  for (const char* member : {"showNotification", "someVersion", "maxHealth", "dictionary"}) {
    if (!value.contains(member)) return InputError{fmt::format("a record lacks \"{}\"", member)};
  }
  const auto showNotification = AsInt32(value["showNotification"]);
  const auto maxHealth = AsInt32(value["maxHealth"]);
  if (!showNotification || !maxHealth) {
    return InputError{"a record's showNotification and maxHealth must be 32-bit integers"};
  }
  config.showNotification = *showNotification;
  config.maxHealth = *maxHealth;
  const json& version = value["someVersion"];
  if (version.is_null()) {
    config.someVersion.reset();
  } else if (version.is_string()) {
    config.someVersion = version.get<std::string>();
  } else {
    return InputError{"a record's someVersion must be a string or null"};
  }
  const json& dictionary = value["dictionary"];
  if (dictionary.is_null()) {
    config.dictionary.reset();
    return std::nullopt;
  }
  if (!dictionary.is_array()) return InputError{"a record's dictionary must be a list or null"};
  // Makes a present but empty dictionary, so that [] and null remain two different values.
  config.dictionary.emplace();
  for (const json& pair : dictionary) {
    std::optional<std::int32_t> key;
    std::optional<std::int32_t> mapped;
    // Shape is tested before indexing. A wrong shape leaves both optionals empty, so [1], [1, 2,
    // 3] and [1, "a"] all end in the same message below.
    if (pair.is_array() && pair.size() == 2) {
      key = AsInt32(pair[0]);
      mapped = AsInt32(pair[1]);
    }
    if (!key || !mapped) {
      return InputError{"a record's dictionary must list [key, value] pairs of 32-bit integers"};
    }
    const std::int32_t k = *key;
    // emplace does not overwrite, so [[1, 5], [1, 6]] is refused instead of one of the two values
    // quietly winning.
    if (!config.dictionary->emplace(k, *mapped).second) {
      return InputError{fmt::format("a record's dictionary lists the key {} twice", k)};
    }
  }
  return std::nullopt;
}

// The declared type decides which check runs and nothing is converted: "5" is no int32 and 1 is no
// bool. `out` is assigned only once the value has passed its check.
std::optional<InputError> ValueFromJson(const std::string& type, const json& value,
                                        StashValue& out) {
  if (type == "null") {
    if (!value.is_null()) return InputError{"a null entry's value must be null"};
    out = StashNull{};
  } else if (type == "bool") {
    if (!value.is_boolean()) return InputError{"a bool entry's value must be true or false"};
    out = value.get<bool>();
  } else if (type == "int32") {
    const auto n = AsInt32(value);
    if (!n) return InputError{"an int32 entry's value must be a 32-bit integer"};
    out = *n;
  } else if (type == "string") {
    if (!value.is_string()) return InputError{"a string entry's value must be a string"};
    out = value.get<std::string>();
  } else if (type == "record") {
    // Read into a local first, so a record refused halfway does not reach `out`.
    GameConfig config;
    if (auto error = RecordFromJson(value, config)) return error;
    out = std::move(config);
  } else {
    return InputError{"an entry's type must be bool, int32, string, null or record"};
  }
  return std::nullopt;
}

// Stops at the first problem, so the caller gets either the complete table or one reason, not a
// partial table.
std::variant<StashTable, InputError> TableFromJson(const json& entries) {
  if (!entries.is_array()) return InputError{"expected a list of {key, type, value} entries"};
  StashTable table;
  for (const json& entry : entries) {
    // The order of the tests matters: each contains() must come before the lookup of the same key,
    // and is_object() before them all.
    if (!entry.is_object() || !entry.contains("key") || !entry["key"].is_string() ||
        !entry.contains("type") || !entry["type"].is_string() || !entry.contains("value")) {
      return InputError{"every entry needs a string \"key\", a string \"type\" and a \"value\""};
    }
    const std::string key = entry["key"].get<std::string>();
    StashValue value;
    // The inner reason gets the entry's key in front, as in: entry "hp": an int32 entry's value
    // must be a 32-bit integer.
    if (auto error = ValueFromJson(entry["type"].get<std::string>(), entry["value"], value)) {
      return InputError{fmt::format("entry \"{}\": {}", key, error->reason)};
    }
    if (!table.emplace(key, std::move(value)).second) {
      return InputError{fmt::format("the key \"{}\" is listed twice", key)};
    }
  }
  return table;
}

// --- The two commands ------------------------------------------------------------------

int Fail(std::string_view message) {
  // Goes to standard error so that standard output carries nothing but JSON; the returned 1 lets
  // callers fail in one return statement.
  fmt::print(stderr, "sniper: {}\n", message);
  return 1;
}

// The last problem the store logged, without its "[Stash]: " prefix.
std::string Detail(const engine::LogCapture& log) {
  const auto& lines = log.Lines();
  for (auto it = lines.rbegin(); it != lines.rend(); ++it) {
    // Walking from the newest line back, anything other than Info counts as a problem. A warning
    // followed by two Info lines still yields the warning.
    if (it->level == engine::LogLevel::Info) continue;
    std::string_view text = it->text;
    // The prefix is 9 characters long, including the space after the colon; the two must change
    // together.
    if (text.starts_with("[Stash]: ")) text.remove_prefix(9);
    return std::string(text);
  }
  return "no detail";
}

// The store in `file`, or the one-line reason it cannot be used. The store
// keeps reporting into `errors`, which must outlive it.
std::variant<std::unique_ptr<Persistence::StashPersistentPath>, std::string> OpenStore(
    const Persistence::StashContext& context, const std::filesystem::path& file,
    std::vector<StashError>& errors, const engine::LogCapture& log) {
  auto store = Persistence::StashPersistentPath::OpenFile(
      context, file, [&errors](StashError error) { errors.push_back(error); });
  // Success is judged by the reports alone: no report while opening means the store can be used.
  if (errors.empty()) return store;
  // Only the first report chooses the wording, and any kind other than CorruptedFile reads as
  // "cannot be read".
  const bool corrupted = errors.front() == StashError::CorruptedFile;
  return fmt::format(
      "{}: {} ({})", file.string(),
      corrupted ? "not a settings file that opens with this pass phrase" : "cannot be read",
      Detail(log));
}

int Dump(const Persistence::StashContext& context, const std::filesystem::path& file,
         const engine::LogCapture& log) {
  std::error_code error;
  // With an error_code, exists() returns false instead of throwing, so a path that cannot be
  // examined gets the same message. Write has no such test, and there a missing file goes on to
  // OpenStore.
  if (!std::filesystem::exists(file, error)) return Fail(file.string() + ": no such file");
  // Declared before `opened`, because locals are destroyed in reverse order and the store's
  // callback writes into this vector.
  std::vector<StashError> errors;
  auto opened = OpenStore(context, file, errors, log);
  if (auto* reason = std::get_if<std::string>(&opened)) return Fail(*reason);
  const auto& store = std::get<0>(opened);
  // Indents by two spaces and leaves non-ASCII text as UTF-8. Bytes that are not valid UTF-8 print
  // as U+FFFD, where the default handler would throw; such a string does not come back unchanged
  // through `write`.
  const std::string text =
      TableToJson(store->Table()).dump(2, ' ', false, json::error_handler_t::replace);
  fmt::print("{}\n", text);
  // The print may only fill a buffer, so a full disk can first show at the flush; its result
  // therefore decides the exit status.
  return std::fflush(stdout) == 0 ? 0 : 1;
}

int Write(const Persistence::StashContext& context, const std::filesystem::path& file,
          const engine::LogCapture& log) {
  std::string input;
  char buffer[64 * 1024];
  // A short last block makes read() fail although gcount() bytes did arrive, and the second test
  // keeps them. 100,000 bytes come as 65,536, then 34,464, and a count of 0 ends the loop.
  while (std::cin.read(buffer, sizeof(buffer)) || std::cin.gcount() > 0) {
    input.append(buffer, static_cast<std::size_t>(std::cin.gcount()));
    // Checked after each block, so endless input is cut off at most one block past the limit.
    if (input.size() > kMaxInputBytes) return Fail("standard input is too large for a table");
  }
  // The false turns exceptions off: malformed or empty input gives a discarded value, tested next.
  const json entries = json::parse(input, nullptr, false);
  if (entries.is_discarded()) return Fail("standard input is not JSON (a list of entries)");
  auto table = TableFromJson(entries);
  if (auto* problem = std::get_if<InputError>(&table)) {
    return Fail("standard input: " + problem->reason);
  }

  // Only a store (or nothing) is replaced: a damaged or foreign file, or one
  // sealed with another pass phrase, stays as it is.
  std::vector<StashError> errors;
  auto opened = OpenStore(context, file, errors, log);
  if (auto* reason = std::get_if<std::string>(&opened)) return Fail(*reason + "; left unchanged");
  auto& store = std::get<0>(opened);
  // Earlier failures have returned by now, so the table is replaced only after the input was
  // accepted and the file opened.
  store->ReplaceAll(std::move(std::get<StashTable>(table)));
  if (!store->Save()) return Fail(fmt::format("{}: cannot write ({})", file.string(), Detail(log)));
  return 0;
}

}  // namespace

// --- The command line -----------------------------------------------------------------------

void AddStashCommand(CLI::App& cli, StashToolOptions& options, std::string& passPhraseFile) {
  // CLI11 keeps references to `options` and `passPhraseFile` and fills them while parsing, so both
  // must still exist when `cli` parses.
  CLI::App* stash = cli.add_subcommand("stash", "Read or write an encrypted settings file");
  stash->add_option("--pass-phrase-file", passPhraseFile,
                    "File holding the settings pass phrase (default: $SNIPER_STASH_PASS_PHRASE, "
                    "else the built-in phrase)");
  // Exactly one of the two commands must follow; a bare `stash` is a parse error.
  stash->require_subcommand(1);

  CLI::App* dump =
      stash->add_subcommand("dump", "Print the file's table as JSON: a list of {key, type, value}");
  dump->add_option("FILE", options.file, "The settings file")->required();
  // Only records the choice. The work waits for RunStashTool, when parsing is over and the pass
  // phrase option has been read.
  dump->callback([&options] { options.command = StashToolOptions::Command::Dump; });

  CLI::App* write = stash->add_subcommand(
      "write",
      "Replace the file's table with the JSON list read on standard input (atomically; a file "
      "that does not open as a settings file is left unchanged)");
  write->add_option("FILE", options.file, "The settings file")->required();
  write->callback([&options] { options.command = StashToolOptions::Command::Write; });
}

int RunStashTool(const StashToolOptions& options, std::string_view passPhraseFile) {
  // The store's log lines are kept off standard error; the last problem
  // among them becomes the detail of the one error line.
  engine::LogCapture log;
  // Comes after `log` is created, so that Detail can quote what was logged about an unusable
  // phrase file.
  const auto phrase = Persistence::PassPhraseSetting::Resolve(passPhraseFile);
  if (!phrase) return Fail(fmt::format("{} ({})", "cannot use the pass phrase file", Detail(log)));
  const Persistence::StashContext context({}, *phrase);
  const std::filesystem::path file(options.file);
  switch (options.command) {
    case StashToolOptions::Command::Dump:
      return Dump(context, file, log);
    case StashToolOptions::Command::Write:
      return Write(context, file, log);
    case StashToolOptions::Command::None:
      break;
  }
  return Fail("no stash command given");
}

}  // namespace app
