/*
 * Plays campaign levels over a list of seeds in child processes and turns their output into a
 * table and, on request, a JSON file. RunBalanceReport plans one job per level and seed; as a job
 * ends, ReadSeedRun parses its printed JSON lines into a SeedRun. The runs are then regrouped by
 * level, SummariseLevel reduces them to a row, and ReportTable and ReportJson print the rows. Jobs
 * may finish in any order: the job's index ties its outcome to its plan entry, so the plan and job
 * lists must stay parallel.
 */
#include "BalanceReport.h"

// Sections: the seed list; one child's output; a level's row; the table and
// its JSON form; the run (jobs, folders, progress).

#include <fmt/core.h>
#include <stdlib.h>

#include <algorithm>
#include <atomic>
#include <charconv>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "BenchLevel.h"
#include "GameComponents.h"
#include "engine/EngineComponents.h"
#include "engine/content/ContentLibrary.h"
#include "engine/reflect/ComponentRegistry.h"
#include "startup/SceneNames.h"

namespace app {

namespace fs = std::filesystem;
using nlohmann::ordered_json;

// --- The seed list --------------------------------------------------------------

namespace {

// Accepts digits only, and all of the text must be used: "7x", "-7" and " 7" give nothing, and so
// does a number too large for 64 bits.
std::optional<std::uint64_t> WholeNumber(std::string_view text) {
  std::uint64_t value = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  if (text.empty() || error != std::errc() || stop != end) return std::nullopt;
  return value;
}

}  // namespace

// Reads comma-separated parts, each a seed or an inclusive range: "1-3,7" gives 1, 2, 3, 7. The
// first bad part ends the parse with a message in place of the list.
std::variant<std::vector<std::uint64_t>, std::string> ParseSeedList(std::string_view text) {
  std::vector<std::uint64_t> seeds;
  if (text.empty()) return std::string("no seeds: give one (3), a range (1-10) or a list (1,4,7)");
  std::size_t start = 0;
  // The test is <= so that a trailing comma is caught: "1," leaves start at 2, the size, and the
  // empty last part is refused as a seed. Without a comma, start ends one past the size and the
  // loop stops.
  while (start <= text.size()) {
    const std::size_t comma = std::min(text.find(',', start), text.size());
    const std::string_view part = text.substr(start, comma - start);
    const std::size_t dash = part.find('-');
    // Without a dash, npos makes this the whole part. In "1-2-3" the second half is "2-3", which
    // WholeNumber refuses.
    const std::optional<std::uint64_t> first = WholeNumber(part.substr(0, dash));
    const std::optional<std::uint64_t> last =
        dash == std::string_view::npos ? first : WholeNumber(part.substr(dash + 1));
    if (!first || !last) {
      return fmt::format("'{}' is not a seed (a whole number) or a range of seeds (FIRST-LAST)",
                         part);
    }
    if (*last < *first) {
      return fmt::format("the range '{}' runs backwards: write it {}-{}", part, *last, *first);
    }
    constexpr std::uint64_t kMostSeeds = 10000;
    // A range holds last - first + 1 seeds, so >= allows exactly 10000: "1-10000" passes and
    // "0-10000" does not. The difference is tested alone first because adding the seeds so far to
    // a huge one could wrap.
    if (*last - *first >= kMostSeeds || seeds.size() + (*last - *first) >= kMostSeeds) {
      return fmt::format("'{}' makes more than {} seeds", part, kMostSeeds);
    }
    // The loop ends by a break after the last seed, not by a comparison in its head: with the
    // largest 64-bit value as the last, ++seed would wrap to 0 and never end.
    for (std::uint64_t seed = *first;; ++seed) {
      // A repeated seed would also give two jobs of a level the same data folder in
      // RunBalanceReport.
      if (std::find(seeds.begin(), seeds.end(), seed) != seeds.end()) {
        return fmt::format("seed {} is given twice", seed);
      }
      seeds.push_back(seed);
      if (seed == *last) break;
    }
    start = comma + 1;
  }
  return seeds;
}

// --- One child's output --------------------------------------------------------------

SeedRun ReadSeedRun(const std::string& level, std::uint64_t seed, const ChildOutcome& outcome) {
  // The result is assigned only at the end, once the child has succeeded and its summary has been
  // found; the earlier returns set a failure text instead.
  SeedRun run;
  run.level = level;
  run.seed = seed;
  std::optional<ordered_json> summary;
  std::istringstream lines(outcome.out);
  for (std::string line; std::getline(lines, line);) {
    // With exceptions off, a line that is not JSON gives a discarded value, which is not an
    // object, so ordinary log lines are passed over.
    ordered_json parsed = ordered_json::parse(line, nullptr, /*allow_exceptions=*/false);
    if (!parsed.is_object()) continue;
    // Tested before the outcome, so a summary line is never counted as a mission. If there are
    // several, the last one stays.
    if (parsed.contains("summary")) {
      summary = std::move(parsed);
      continue;
    }
    if (!parsed.contains("outcome")) continue;
    MissionFigures figures;
    figures.won = parsed.value("outcome", "") == "win";
    figures.shots = parsed.value("shots", 0);
    figures.kills = parsed.value("kills", 0);
    figures.headShots = parsed.value("head_shots", 0);
    figures.explosions = parsed.value("explosions", 0);
    // What the mission earned, not the purse: 100 before and 160 after give 60. It is negative if
    // coins were lost.
    figures.coins = parsed.value("coins_after", 0) - parsed.value("coins_before", 0);
    figures.gameSeconds = parsed.value("game_seconds", 0.0);
    run.tries.push_back(figures);
    // Moved only after the figures are read. Both lists grow together, so tries[i] and missions[i]
    // describe the same mission.
    run.missions.push_back(std::move(parsed));
  }
  // Checked after the lines are read, so a failed run still brings its finished missions into the
  // JSON form.
  if (!outcome.Succeeded()) {
    // The bot's own word on a fault says more than its last log line.
    const bool said = outcome.end == ChildOutcome::End::Exited && summary &&
                      summary->contains("failure") && (*summary)["failure"].is_string();
    run.failure = said ? fmt::format("exit status {}: {}", outcome.code,
                                     (*summary)["failure"].get<std::string>())
                       : outcome.Describe();
    return run;
  }
  // A good exit status alone is not enough: without a summary no win is taken from the missions
  // read.
  if (!summary) {
    run.failure = "the bot printed no summary line";
    return run;
  }
  for (std::size_t i = 0; i < run.tries.size(); ++i) {
    if (!run.tries[i].won) continue;
    run.result = SeedRun::Result::Won;
    // Tries count from 1, and the first win ends the search: lost, won, won gives 2.
    // SummariseLevel subtracts the 1 again to index the list.
    run.winningTry = static_cast<int>(i) + 1;
    return run;
  }
  run.result = SeedRun::Result::NotWon;
  return run;
}

// --- A level's row ---------------------------------------------------------------------

Spread SpreadOf(std::vector<double> values) {
  // Takes its own copy because it sorts. With no values the count stays 0, which Cell shows as a
  // dash.
  Spread spread;
  if (values.empty()) return spread;
  std::sort(values.begin(), values.end());
  const std::size_t n = values.size();
  spread.count = static_cast<int>(n);
  spread.min = values.front();
  spread.max = values.back();
  // An even count has two middle values: 2, 3, 5, 8 gives (3 + 5) / 2 = 4, while 2, 3, 8 gives 3.
  spread.median = n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2.0;
  return spread;
}

LevelRow SummariseLevel(const std::string& name, int number, bool looped,
                        const std::vector<SeedRun>& runs) {
  // The spreads draw on winning tries alone, so a hard level's lost tries show in the won counts
  // and not in its shots. A run that ended properly without a win adds to neither the won nor the
  // failed count, only to the runs.
  LevelRow row;
  row.name = name;
  row.number = number;
  row.looped = looped;
  row.runs = static_cast<int>(runs.size());
  std::vector<double> shots, perKill, kills, heads, explosions, coins, seconds;
  for (const SeedRun& run : runs) {
    if (run.result == SeedRun::Result::Failed) ++row.failed;
    if (run.result != SeedRun::Result::Won) continue;
    ++row.wonWithin;
    if (run.winningTry == 1) ++row.wonFirst;
    const MissionFigures& win = run.tries[static_cast<std::size_t>(run.winningTry - 1)];
    shots.push_back(win.shots);
    // A win without kills has no ratio and is left out, so this spread can have a smaller count
    // than the others. The cast keeps the fraction: 6 shots for 4 kills give 1.5.
    if (win.kills > 0) perKill.push_back(static_cast<double>(win.shots) / win.kills);
    kills.push_back(win.kills);
    heads.push_back(win.headShots);
    explosions.push_back(win.explosions);
    coins.push_back(win.coins);
    seconds.push_back(win.gameSeconds);
  }
  row.shots = SpreadOf(shots);
  row.shotsPerKill = SpreadOf(perKill);
  row.kills = SpreadOf(kills);
  row.headShots = SpreadOf(heads);
  row.explosions = SpreadOf(explosions);
  row.coins = SpreadOf(coins);
  row.gameSeconds = SpreadOf(seconds);
  return row;
}

// --- The table and its JSON form ------------------------------------------------------------

namespace {

// "3 (2-5)"; "4 (4)" when every seed gave the same; "-" with nothing won.
std::string Cell(const Spread& s, int decimals) {
  if (s.count == 0) return "-";
  auto number = [decimals](double v) {
    // A median between two whole numbers shows its half.
    if (decimals == 0 && v != static_cast<double>(static_cast<long long>(v)))
      return fmt::format("{:.1f}", v);
    return fmt::format("{:.{}f}", v, decimals);
  };
  if (s.min == s.max) return fmt::format("{} ({})", number(s.median), number(s.min));
  return fmt::format("{} ({}-{})", number(s.median), number(s.min), number(s.max));
}

ordered_json SpreadJson(const Spread& s) {
  ordered_json j;
  j["median"] = s.median;
  j["min"] = s.min;
  j["max"] = s.max;
  j["count"] = s.count;
  return j;
}

const char* ResultName(SeedRun::Result result) {
  switch (result) {
    case SeedRun::Result::Won:
      return "won";
    case SeedRun::Result::NotWon:
      return "not won";
    case SeedRun::Result::Failed:
      return "failed";
  }
  // Reached only by a value outside the enumeration. Leaving out a default case lets a compiler
  // warn when a new result has no name.
  return "failed";
}

}  // namespace

std::string ReportTable(const std::vector<LevelRow>& rows, int tries) {
  std::string table = fmt::format(
      "| # | level | list | groups | soldiers | farthest m | won at 1st try | won within {} | "
      "shots | shots per kill | kills | head shots | explosions | coins | game s |\n"
      "|---|---|---|---|---|---|---|---|---|---|---|---|---|---|---|\n",
      tries);
  for (const LevelRow& row : rows) {
    std::string won = fmt::format("{}/{}", row.wonWithin, row.runs);
    if (row.failed > 0) won += fmt::format(" ({} failed)", row.failed);
    // Fills three columns at once, so the dashes for a level without content must also be three,
    // or the later cells would shift.
    const std::string held = row.content ? fmt::format("{} | {} | {:.0f}", row.content->groups,
                                                       row.content->soldiers, row.content->farthest)
                                         : "- | - | -";
    table += fmt::format("| {} | {} | {} | {} | {}/{} | {} | {} | {} | {} | {} | {} | {} | {} |\n",
                         row.number + 1, row.name, row.looped ? "looped" : "designed", held,
                         row.wonFirst, row.runs, won, Cell(row.shots, 0), Cell(row.shotsPerKill, 1),
                         Cell(row.kills, 0), Cell(row.headShots, 0), Cell(row.explosions, 0),
                         Cell(row.coins, 0), Cell(row.gameSeconds, 1));
  }
  return table;
}

ordered_json ReportJson(const std::string& command, const std::vector<std::uint64_t>& seeds,
                        int tries, const std::vector<LevelRow>& rows,
                        const std::vector<std::vector<SeedRun>>& runs) {
  ordered_json report;
  report["command"] = command;
  report["seeds"] = seeds;
  report["tries"] = tries;
  ordered_json levels = ordered_json::array();
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const LevelRow& row = rows[i];
    ordered_json level;
    level["level"] = row.name;
    // Counted from 0, while the table adds 1: the level shown as 1 there is 0 here.
    level["number"] = row.number;
    level["list"] = row.looped ? "looped" : "designed";
    level["runs"] = row.runs;
    level["failed"] = row.failed;
    level["won_first_try"] = row.wonFirst;
    level["won_within_tries"] = row.wonWithin;
    if (row.content) {
      level["groups"] = row.content->groups;
      level["soldiers"] = row.content->soldiers;
      level["farthest_m"] = row.content->farthest;
    }
    level["shots"] = SpreadJson(row.shots);
    level["shots_per_kill"] = SpreadJson(row.shotsPerKill);
    level["kills"] = SpreadJson(row.kills);
    level["head_shots"] = SpreadJson(row.headShots);
    level["explosions"] = SpreadJson(row.explosions);
    level["coins"] = SpreadJson(row.coins);
    level["game_seconds"] = SpreadJson(row.gameSeconds);
    ordered_json seedRuns = ordered_json::array();
    // A level with no entry in the runs gets an empty list. Either way the loop walks a temporary
    // vector, which the range-for keeps alive.
    for (const SeedRun& run : i < runs.size() ? runs[i] : std::vector<SeedRun>{}) {
      ordered_json r;
      r["seed"] = run.seed;
      r["result"] = ResultName(run.result);
      r["winning_try"] = run.winningTry;
      if (!run.failure.empty()) r["failure"] = run.failure;
      r["missions"] = run.missions;
      seedRuns.push_back(std::move(r));
    }
    level["seed_runs"] = std::move(seedRuns);
    levels.push_back(std::move(level));
  }
  report["levels"] = std::move(levels);
  return report;
}

// --- The run ---------------------------------------------------------------------------------

namespace {

// Ctrl-C (or a SIGTERM) reaches the children too, which end their runs; the
// report starts no more and prints what it has.
std::atomic<bool> g_interrupted{false};

// Very little is allowed inside a signal handler, so it sets the flag and leaves the printing to
// the code that reads it.
extern "C" void OnReportInterrupt(int) {
  g_interrupted = true;
}

struct PlannedLevel {
  std::string name;
  int number = 0;
  bool looped = false;
};

// The levels to play, in play order; a message for a name not in the lists.
std::variant<std::vector<PlannedLevel>, std::string> PlanLevels(const ReportSettings& settings) {
  auto lists = ReadCampaignLevels(settings.contentDir, ProjectConstants::SceneNames::kGameScene);
  if (const std::string* problem = std::get_if<std::string>(&lists)) return *problem;
  const CampaignLevels& campaign = std::get<CampaignLevels>(lists);
  std::vector<PlannedLevel> all;
  // The size before the insertion is the level's number; the looped list goes on counting where
  // the designed one ends.
  for (const std::string& name : campaign.designed)
    all.push_back({name, static_cast<int>(all.size()), false});
  for (const std::string& name : campaign.looped)
    all.push_back({name, static_cast<int>(all.size()), true});
  // A template listed twice is played once, at its first place.
  std::vector<PlannedLevel> unique;
  // Numbers were given before repeats are dropped, so they can have gaps: designed A, B and looped
  // A, C leave A 0, B 1 and C 3, with A kept as designed.
  for (const PlannedLevel& level : all) {
    const bool seen = std::any_of(unique.begin(), unique.end(),
                                  [&](const PlannedLevel& u) { return u.name == level.name; });
    if (!seen) unique.push_back(level);
  }
  if (settings.levels.empty()) return unique;
  std::vector<PlannedLevel> chosen;
  for (const std::string& name : settings.levels) {
    auto it = std::find_if(unique.begin(), unique.end(),
                           [&](const PlannedLevel& u) { return u.name == name; });
    if (it == unique.end()) {
      std::string known;
      for (const PlannedLevel& u : unique) known += (known.empty() ? "" : ", ") + u.name;
      return fmt::format("no campaign level '{}'; the levels are {}", name, known);
    }
    // Chosen levels come in the order asked for, with their campaign numbers. One asked for twice
    // is planned twice.
    chosen.push_back(*it);
  }
  return chosen;
}

std::string CommandText(const ReportSettings& settings) {
  std::string command = "sniper --headless --autoplay --report --seeds " + settings.seedsText;
  if (!settings.levels.empty()) {
    command += " --report-levels ";
    for (std::size_t i = 0; i < settings.levels.size(); ++i)
      command += (i == 0 ? "" : ",") + settings.levels[i];
  }
  for (const std::string& argument : settings.botArguments) command += " " + argument;
  return command;
}

// A folder of its own under the system's temporary folder; empty on failure.
fs::path MakeTemporaryFolder() {
  std::error_code ec;
  std::string pattern = (fs::temp_directory_path(ec) / "sniper-report-XXXXXX").string();
  // The error is tested first: after a failed lookup the pattern would be a relative path, and the
  // folder would land in the working directory. mkdtemp writes the final name into the string
  // itself, so the pattern must be writable.
  if (ec || ::mkdtemp(pattern.data()) == nullptr) return {};
  return pattern;
}

}  // namespace

int RunBalanceReport(const ReportSettings& settings) {
  // Levels are checked before anything is made on disk, so a wrong name returns 2 and leaves no
  // folder behind.
  auto planned = PlanLevels(settings);
  if (const std::string* problem = std::get_if<std::string>(&planned)) {
    fmt::print(stderr, "sniper: --report: {}\n", *problem);
    return 2;
  }
  const std::vector<PlannedLevel>& levels = std::get<std::vector<PlannedLevel>>(planned);
  const fs::path scratch = MakeTemporaryFolder();
  if (scratch.empty()) {
    fmt::print(stderr, "sniper: --report: cannot make a temporary folder\n");
    return 2;
  }

  // One job per level and seed, each with a data folder of its own.
  struct Planned {
    std::size_t level;
    std::uint64_t seed;
    fs::path dataDir;
  };
  std::vector<Planned> plan;
  std::vector<ChildJob> jobs;
  for (std::size_t l = 0; l < levels.size(); ++l) {
    for (std::uint64_t seed : settings.seeds) {
      // The level's index, not its name, goes into the folder name, which keeps a level listed
      // twice apart from itself.
      const fs::path dataDir = scratch / fmt::format("{}-{}", l, seed);
      // Seeds vary fastest: two levels with seeds 1 and 2 give (0,1), (0,2), (1,1), (1,2), so job
      // 2 is the second level with seed 1.
      plan.push_back({l, seed, dataDir});
      ChildJob job{{settings.program, "--headless", "--autoplay", "--bench-level", levels[l].name,
                    "--tries", std::to_string(settings.tries), "--seed", std::to_string(seed),
                    "--data-dir", dataDir.string(), "--content-dir", settings.contentDir}};
      job.argv.insert(job.argv.end(), settings.botArguments.begin(),
                           settings.botArguments.end());
      jobs.push_back(std::move(job));
    }
  }
  fmt::print(stderr, "report: {} level(s) x {} seed(s) = {} runs, {} at a time\n", levels.size(),
             settings.seeds.size(), jobs.size(), settings.jobs);
  const auto started = std::chrono::steady_clock::now();
  // Cleared before the handlers are installed; clearing it afterwards could lose an early Ctrl-C.
  g_interrupted = false;
  std::signal(SIGINT, OnReportInterrupt);
  std::signal(SIGTERM, OnReportInterrupt);
  // Sized in advance so that the callback can store a run at its job's index whatever the order of
  // finishing.
  std::vector<SeedRun> played(jobs.size());
  std::size_t finished = 0;
  RunChildJobs(
      jobs, settings.jobs, settings.timeout,
      [&](std::size_t i, const ChildOutcome& outcome) {
        std::error_code ec;
        // Dropped as soon as its run ends, so the folders do not pile up over a long report. The
        // figures come from the captured output, and the error code keeps a failed removal from
        // throwing.
        fs::remove_all(plan[i].dataDir, ec);
        played[i] = ReadSeedRun(levels[plan[i].level].name, plan[i].seed, outcome);
        const SeedRun& run = played[i];
        // The run is already stored, so it still reaches the table; it is only kept out of the
        // finished count and the progress lines.
        if (g_interrupted && outcome.end == ChildOutcome::End::NotStarted) return;
        const std::string said = run.result == SeedRun::Result::Won
                                     ? fmt::format("won at try {}", run.winningTry)
                                 : run.result == SeedRun::Result::NotWon
                                     ? fmt::format("not won in {} tries", run.tries.size())
                                     : "FAILED: " + run.failure;
        // The first number counts finished runs and is not the job's index. It is raised without a
        // lock, so the callback must not run twice at the same time.
        fmt::print(stderr, "report: [{}/{}] {} seed {}: {} ({:.1f} s)\n", ++finished, jobs.size(),
                   run.level, run.seed, said, outcome.seconds);
      },
      &g_interrupted);
  // From here a further Ctrl-C ends the program at once, as the flag no longer has any jobs to
  // stop.
  std::signal(SIGINT, SIG_DFL);
  std::signal(SIGTERM, SIG_DFL);
  std::error_code ec;
  fs::remove_all(scratch, ec);

  std::vector<std::vector<SeedRun>> runs(levels.size());
  // Walks the plan and not the order of finishing, so a level's runs follow the seed list. The
  // entries of played are emptied by the move.
  for (std::size_t i = 0; i < plan.size(); ++i) runs[plan[i].level].push_back(std::move(played[i]));
  std::vector<LevelRow> rows;
  bool allWon = true;
  // What each level holds, read from its template.
  engine::ComponentRegistry registry;
  engine::RegisterEngineComponents(registry);
  RegisterGameComponents(registry);
  engine::ContentLibrary library(registry, settings.contentDir);
  library.SetReportToLog(false);
  for (std::size_t l = 0; l < levels.size(); ++l) {
    rows.push_back(SummariseLevel(levels[l].name, levels[l].number, levels[l].looped, runs[l]));
    rows.back().content = SummariseLevelTemplate(library, levels[l].name);
    // One run lost or failed on one level is enough to make the exit status 1.
    allWon = allWon && rows.back().wonWithin == rows.back().runs;
  }
  const std::string command = CommandText(settings);
  // The report goes to standard output and the progress to standard error, so redirecting the
  // output gives a clean table.
  fmt::print("{}\nMade with: `{}`\n", ReportTable(rows, settings.tries), command);
  std::fflush(stdout);
  if (!settings.jsonFile.empty()) {
    std::ofstream json(settings.jsonFile);
    json << ReportJson(command, settings.seeds, settings.tries, rows, runs).dump(2) << "\n";
    // Covers a file that could not be opened as well, since such a stream ignores writes and stays
    // failed. The table is already out by then, and status 2 takes the place of the win result.
    if (!json) {
      fmt::print(stderr, "sniper: --report-json: cannot write {}\n", settings.jsonFile);
      return 2;
    }
  }
  const double wall =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  fmt::print(stderr, "report: {} of {} runs in {:.1f} s of wall time, {} at a time\n", finished,
             jobs.size(), wall, settings.jobs);
  if (g_interrupted) {
    fmt::print(stderr, "report: interrupted: the runs not started are marked failed\n");
  }
  if (!allWon) {
    fmt::print(stderr,
               "report: some level was not won within {} tries with every seed (or a "
               "run failed): see the table\n",
               settings.tries);
  }
  return allWon ? 0 : 1;
}

}  // namespace app
