#pragma once
// The balance report (`sniper --headless --autoplay --report --seeds 1-10`):
// the bot plays every campaign level (the game scene's designed levels, then
// its looped ones, or those --report-levels names) with each seed, from a
// fresh data folder each time, up to three tries a level (a loss is retried
// from the defeat screen, as a player retries), and the report prints one
// table row per level: how many seeds won at the first try and within the
// tries, and the median and range of the winning try's shots, shots per
// kill, kills, head shots, explosions, coins earned and game time, beside
// what the level holds (its groups, soldiers and farthest group, read from
// its template as check-content --summary reads it).
//
// The game keeps one world per process (its managers are singletons), so
// every level and seed is played by a child process of the same program
// (ChildJobs.h), several at once (--jobs). Each child gets a temporary data
// folder of its own, removed when it ends; nothing is written to the
// player's data folder. A child that fails, crashes or runs out of time is a
// row marked failed, never a hung report.
//
// The pieces below are separate so that each can be checked on its own:
// reading the seed list, reading one child's output, summing up a level and
// writing the table and its JSON form.

#include <chrono>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "ChildJobs.h"
#include "ContentSummary.h"

namespace app {

// "1-10", "3", "1,4,7" or a mix ("1-3,7"): the seeds in the order given.
// A message instead for an empty list, a part that is not a whole number, a
// range that runs backwards or a seed given twice.
std::variant<std::vector<std::uint64_t>, std::string> ParseSeedList(std::string_view text);

// One mission line of the bot, as the report uses it.
struct MissionFigures {
  bool won = false;
  int shots = 0, kills = 0, headShots = 0, explosions = 0;
  int coins = 0;  // coins_after - coins_before
  double gameSeconds = 0;
};

// One level played with one seed.
struct SeedRun {
  enum class Result { Won, NotWon, Failed };
  std::string level;
  std::uint64_t seed = 0;
  Result result = Result::Failed;
  int winningTry = 0;  // 1 for the first try; 0 when not won
  std::vector<MissionFigures> tries;
  std::string failure;                                                // why it failed (Failed only)
  nlohmann::ordered_json missions = nlohmann::ordered_json::array();  // the bot's lines
};

// Reads a child's output: its mission lines and summary line.
SeedRun ReadSeedRun(const std::string& level, std::uint64_t seed, const ChildOutcome& outcome);

// The median (the mean of the middle two for an even count), least and most
// of some figures; count 0 when there were none.
struct Spread {
  double median = 0, min = 0, max = 0;
  int count = 0;
};
Spread SpreadOf(std::vector<double> values);

struct LevelRow {
  std::string name;
  int number = 0;  // the stored level number (0 for the first)
  bool looped = false;
  int runs = 0, failed = 0, wonFirst = 0, wonWithin = 0;
  // Over the seeds' winning tries (shots per kill: those with a kill).
  Spread shots, shotsPerKill, kills, headShots, explosions, coins, gameSeconds;
  // What the level holds; unset when its template could not be read.
  std::optional<LevelSummary> content;
};

LevelRow SummariseLevel(const std::string& name, int number, bool looped,
                        const std::vector<SeedRun>& runs);

// The table, in Markdown, one row per level.
std::string ReportTable(const std::vector<LevelRow>& rows, int tries);

// The JSON form: the command, the seeds, and per level its row and every
// seed's run with the bot's mission lines.
nlohmann::ordered_json ReportJson(const std::string& command,
                                  const std::vector<std::uint64_t>& seeds, int tries,
                                  const std::vector<LevelRow>& rows,
                                  const std::vector<std::vector<SeedRun>>& runs);

struct ReportSettings {
  std::string program;     // the game's executable, run for each level and seed
  std::string contentDir;  // passed on to every child
  std::string seedsText;   // as given, for the command line printed
  std::vector<std::uint64_t> seeds;
  std::vector<std::string> levels;  // empty: every campaign level
  int jobs = 1;
  int tries = 3;
  std::vector<std::string> botArguments;  // the bot's own options, passed on to every child
  std::string jsonFile;                                         // empty: no JSON form
  std::chrono::milliseconds timeout{std::chrono::minutes(10)};  // per child
};

// Plays and prints the report. Returns 0 when every level was won within
// the tries with every seed, 1 otherwise (a level not won, a child that
// failed), 2 when the report could not start (an unknown level, no level
// lists, no temporary folder).
int RunBalanceReport(const ReportSettings& settings);

}  // namespace app
