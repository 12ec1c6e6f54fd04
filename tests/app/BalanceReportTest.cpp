// The balance report's pieces: the seed list, the child processes (a crash
// or a hang is an outcome, not a hung report), reading the bot's lines into
// a level's row, and the whole report over a stand-in program that plays
// like the bot.

#include <fmt/core.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include "BalanceReport.h"
#include "support/TempFolder.h"

namespace app {
namespace {

using namespace std::chrono_literals;

// Reads the whole file as bytes. A file that cannot be opened gives an empty string rather than an
// error, so a report or call log that was not written shows up later, as a parse failure or a
// count of 0.
std::string ReadText(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), {}};
}

TEST(BalanceReportTest, SeedListsReadAsRangesAndListsAndRejectWhatIsNot) {
  using Seeds = std::vector<std::uint64_t>;
  // The expected lists keep the order as written: "5-6,2" gives 5, 6, 2, not a sorted list.
  const struct {
    const char* text;
    Seeds seeds;
  } good[] = {{"1-10", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
              {"3", {3}},
              {"1,4,7", {1, 4, 7}},
              {"5-6,2", {5, 6, 2}},
              {"0", {0}}};
  for (const auto& c : good) {
    auto parsed = ParseSeedList(c.text);
    ASSERT_TRUE(std::holds_alternative<Seeds>(parsed)) << c.text;
    EXPECT_EQ(std::get<Seeds>(parsed), c.seeds) << c.text;
  }
  // Each text breaks one rule. "1-3,2" names 2 again after the range already covered it, and
  // "1-99999" would expand to 99,999 seeds, past the limit of 10,000.
  const struct {
    const char* text;
    const char* message;
  } bad[] = {{"", "no seeds"},
             {"x", "'x' is not a seed"},
             {"1,,2", "'' is not a seed"},
             {"1-", "'1-' is not a seed"},
             {"-3", "'-3' is not a seed"},
             {"10-1", "the range '10-1' runs backwards: write it 1-10"},
             {"1-3,2", "seed 2 is given twice"},
             {"1-99999", "more than 10000 seeds"}};
  for (const auto& c : bad) {
    auto parsed = ParseSeedList(c.text);
    ASSERT_TRUE(std::holds_alternative<std::string>(parsed)) << c.text;
    // Matched as a part of the message, so wording around it may change without breaking the test.
    EXPECT_NE(std::get<std::string>(parsed).find(c.message), std::string::npos)
        << c.text << ": " << std::get<std::string>(parsed);
  }
}

TEST(BalanceReportTest, ChildrenThatFailCrashOrHangAreOutcomesInJobOrder) {
  // One job for each way a child can end; the checks below go by index, so a new job belongs at
  // the end. `$$` is the shell's own process id, so the third job dies by a signal instead of
  // exiting. The sleeper's 30 seconds exceed both the 500 ms time-out and the 10 second bound, so
  // waiting for it would fail the test.
  const std::vector<ChildJob> jobs = {
      {{"/bin/sh", "-c", "echo first; echo 'the last word' >&2"}},
      {{"/bin/sh", "-c", "echo partial; echo 'bad level' >&2; exit 3"}},
      {{"/bin/sh", "-c", "kill -SEGV $$"}},
      {{"/bin/sleep", "30"}},
      {{"/no/such/program"}},
  };
  std::vector<std::size_t> reported;
  const auto started = std::chrono::steady_clock::now();
  // Three children run at a time. The callback appends without a lock, so it relies on calls that
  // do not overlap.
  const std::vector<ChildOutcome> outcomes = RunChildJobs(
      jobs, 3, 500ms, [&](std::size_t i, const ChildOutcome&) { reported.push_back(i); });
  // The sleeper was killed at its time-out, not waited for.
  EXPECT_LT(std::chrono::steady_clock::now() - started, 10s);
  ASSERT_EQ(outcomes.size(), jobs.size());
  // The callback hears of children as they end, which need not be job order; sorting leaves only
  // the question of whether each index came exactly once.
  std::sort(reported.begin(), reported.end());
  EXPECT_EQ(reported, (std::vector<std::size_t>{0, 1, 2, 3, 4}));

  EXPECT_TRUE(outcomes[0].Succeeded());
  EXPECT_EQ(outcomes[0].out, "first\n");
  EXPECT_EQ(outcomes[1].end, ChildOutcome::End::Exited);
  EXPECT_EQ(outcomes[1].code, 3);
  EXPECT_EQ(outcomes[1].out, "partial\n");
  // The description joins the exit status to what the child wrote on standard error; its standard
  // output stays apart in `out`.
  EXPECT_EQ(outcomes[1].Describe(), "exit status 3: bad level");
  EXPECT_EQ(outcomes[2].end, ChildOutcome::End::Signalled);
  EXPECT_EQ(outcomes[2].Describe(), "crashed (signal 11)");
  EXPECT_EQ(outcomes[3].end, ChildOutcome::End::TimedOut);
  EXPECT_NE(outcomes[3].Describe().find("timed out"), std::string::npos);
  EXPECT_EQ(outcomes[4].end, ChildOutcome::End::NotStarted);
  EXPECT_NE(outcomes[4].Describe().find("/no/such/program"), std::string::npos);

  // Cancelled before they start: none runs, each says so.
  const std::atomic<bool> cancel{true};
  // An empty callback is accepted too. The result still holds one outcome per job, so callers can
  // index it by job even after a cancel.
  const std::vector<ChildOutcome> cancelled = RunChildJobs(jobs, 2, 500ms, {}, &cancel);
  ASSERT_EQ(cancelled.size(), jobs.size());
  for (const ChildOutcome& outcome : cancelled) {
    EXPECT_EQ(outcome.end, ChildOutcome::End::NotStarted);
    EXPECT_EQ(outcome.Describe(), "could not be started: cancelled");
  }
}

// A mission line as the bot prints it.
std::string Mission(const char* outcome, int shots, int heads, int coinsBefore, int coinsAfter,
                    double seconds) {
  // Doubled braces are fmt's escape for a literal one. Kills are fixed at 3, which is the divisor
  // behind the shots-per-kill figures in the table below.
  return fmt::format(
      "{{\"level\":3,\"template\":\"Ridge\",\"weapon\":\"Rifle\",\"outcome\":\"{}\",\"shots\":{},"
      "\"kills\":3,\"head_shots\":{},\"explosions\":0,\"coins_before\":{},\"coins_after\":{},"
      "\"game_seconds\":{}}}\n",
      outcome, shots, heads, coinsBefore, coinsAfter, seconds);
}

ChildOutcome Exited(std::string out, int code = 0) {
  ChildOutcome outcome;
  outcome.end = ChildOutcome::End::Exited;
  outcome.code = code;
  outcome.out = std::move(out);
  return outcome;
}

const std::string kSummary = "{\"summary\":true,\"status\":\"ok\"}\n";

TEST(BalanceReportTest, ALevelsRowCountsFirstTriesRetriesAndFailuresAndSpreadsTheWins) {
  // Built as a clean exit, then turned into a crash: with `Signalled`, `code` holds the signal
  // number instead of the exit status. The loss printed before the crash stays in the output, yet
  // the run must count as failed, not as lost.
  ChildOutcome crashed = Exited(Mission("loss", 6, 2, 1000, 1000, 20.0));
  crashed.end = ChildOutcome::End::Signalled;
  crashed.code = 6;
  const std::vector<SeedRun> runs = {
      ReadSeedRun("Ridge", 1, Exited(Mission("win", 3, 3, 1000, 2300, 41.5) + kSummary)),
      ReadSeedRun("Ridge", 2,
                  Exited(Mission("loss", 6, 1, 1000, 1000, 30) +
                         Mission("win", 5, 2, 1000, 2200, 50.25) + kSummary)),
      ReadSeedRun(
          "Ridge", 3,
          Exited(Mission("loss", 6, 0, 1000, 1000, 10) + Mission("loss", 6, 0, 1000, 1000, 11) +
                 Mission("loss", 6, 0, 1000, 1000, 12) + kSummary)),
      ReadSeedRun("Ridge", 4, crashed),
      // Exited cleanly but cut short: no summary line.
      ReadSeedRun("Ridge", 5, Exited(Mission("win", 4, 4, 1000, 2400, 45.0))),
      ReadSeedRun("Ridge", 6, Exited(Mission("win", 4, 2, 1000, 2200, 60.0) + kSummary)),
      // The bot gave up: its summary names the fault.
      ReadSeedRun("Ridge", 7,
                  Exited("{\"summary\":true,\"status\":\"failed\",\"failure\":\"stuck\"}\n", 1)),
  };
  EXPECT_EQ(runs[0].result, SeedRun::Result::Won);
  // Tries count from 1, so a win at the first try is 1 and seed 2's win after one loss is 2.
  EXPECT_EQ(runs[0].winningTry, 1);
  EXPECT_EQ(runs[1].winningTry, 2);
  EXPECT_EQ(runs[2].result, SeedRun::Result::NotWon);
  EXPECT_EQ(runs[2].tries.size(), 3u);
  EXPECT_EQ(runs[3].result, SeedRun::Result::Failed);
  EXPECT_EQ(runs[3].failure, "crashed (signal 6)");
  EXPECT_EQ(runs[4].result, SeedRun::Result::Failed);
  // This outcome has no standard error text, so the reason after the colon comes from the summary
  // line's "failure".
  EXPECT_EQ(runs[6].failure, "exit status 1: stuck");

  // The level number counts from 0 and the table from 1, so 3 is printed as 4. Of the seven runs,
  // seeds 1 and 6 win at once, seed 2 at its second try, seed 3 not at all, and 4, 5 and 7 fail;
  // failed runs stay in the divisor, giving 2/7 and 3/7.
  const LevelRow row = SummariseLevel("Ridge", 3, false, runs);
  EXPECT_EQ(row.runs, 7);
  EXPECT_EQ(row.failed, 3);
  EXPECT_EQ(row.wonFirst, 2);
  EXPECT_EQ(row.wonWithin, 3);
  // Over the winning tries only: shots 3, 5, 4.
  EXPECT_EQ(row.shots.median, 4);
  EXPECT_EQ(row.shots.min, 3);
  EXPECT_EQ(row.shots.max, 5);
  // Coins are what the winning try earned, after less before: 1300, 1200 and 1200. Seed 5's
  // truncated win is left out; its four head shots would otherwise raise the table's 2 (2-3) to a
  // maximum of 4.
  EXPECT_EQ(row.coins.median, 1200);
  EXPECT_DOUBLE_EQ(row.gameSeconds.median, 50.25);

  // A spread whose ends are equal prints one number, as in "3 (3)". The median 50.25 is an exact
  // tie and prints as 50.2.
  const std::string table = ReportTable({row}, 3);
  // Shots per kill over the wins: 3/3, 5/3, 4/3.
  EXPECT_NE(table.find("| 4 | Ridge | designed | - | - | - | 2/7 | 3/7 (3 failed) | 4 (3-5) | "
                       "1.3 (1.0-1.7) | 3 (3) | 2 (2-3) | 0 (0) | 1200 (1200-1300) | "
                       "50.2 (41.5-60.0) |"),
            std::string::npos)
      << table;
  // A level nobody won shows no figures; an even count's median is the middle two's mean.
  const LevelRow none = SummariseLevel("Lost", 0, true, {runs[2]});
  EXPECT_NE(ReportTable({none}, 3).find("| 1 | Lost | looped | - | - | - | 0/1 | 0/1 | - | - |"),
            std::string::npos);
  EXPECT_DOUBLE_EQ(SpreadOf({4, 1, 3, 2}).median, 2.5);
}

// The whole report over a stand-in for the game: a script that prints the
// bot's lines, wins seed 1 at once, loses seed 2's first try, and crashes
// on seed 3 of the second level. Each child's data folder is written down
// by the script, so the test can see that none is left behind.
TEST(BalanceReportTest, TheReportPlaysEveryLevelAndSeedInChildrenAndLeavesNoFolders) {
  engine::testing::TempFolder folder;
  std::filesystem::create_directories(folder.File("content/scenes"));
  // Alpha stands in both lists but must be played once, which leaves three levels: Alpha, Bravo,
  // Loop.
  std::ofstream(folder.File("content/scenes/GameZudEduvov.json")) << R"({"objects": [
    {"name": "LevelManager", "components": [{"type": "LevelManager", "fields": {
      "levelNameList": ["Alpha", "Bravo"], "loopedLevelNameList": ["Loop", "Alpha"]}}]}]})";
  // The script reads its arguments by position: 4 is the level, 8 the seed, 10 the data folder, so
  // reordering the report's child options breaks it. `${10}` needs its braces, since the shell
  // reads `$10` as `$1` followed by a 0. The call is logged before anything else, so the crashing
  // child is counted too.
  const std::filesystem::path script = folder.File("fake-sniper");
  std::ofstream(script)
      << "#!/bin/sh\n"
         "echo \"$@\" >> '"
      << folder.File("calls").string()
      << "'\n"
         "level=$4; seed=$8; dir=${10}\n"
         "test -d \"$dir\" || mkdir -p \"$dir\"\n"
         "line() { echo \"{\\\"outcome\\\":\\\"$1\\\",\\\"shots\\\":$2,"
         "\\\"coins_before\\\":1000,\\\"coins_after\\\":$3,\\\"game_seconds\\\":"
         "50}\"; }\n"
         "if [ \"$level\" = Bravo ] && [ \"$seed\" = 3 ]; then kill -SEGV $$; fi\n"
         "if [ \"$seed\" = 2 ]; then line loss 6 1000; fi\n"
         "line win 4 2200\n"
         "echo '{\"summary\":true}'\n";
  ::chmod(script.c_str(), 0755);

  ReportSettings settings;
  settings.program = script.string();
  settings.contentDir = folder.File("content").string();
  // The text and the list below state the same seeds separately; change them together.
  settings.seedsText = "1-3";
  settings.seeds = {1, 2, 3};
  settings.jobs = 4;
  settings.jsonFile = folder.File("report.json").string();

  testing::internal::CaptureStdout();
  testing::internal::CaptureStderr();
  const int status = RunBalanceReport(settings);
  // Both captures end before the first check, so that failure messages reach the terminal instead
  // of the captured text.
  const std::string out = testing::internal::GetCapturedStdout();
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_EQ(status, 1) << "a crashed run fails the report";
  // Each template once, in play order, the looped one after the designed.
  EXPECT_NE(out.find("| 1 | Alpha | designed | - | - | - | 2/3 | 3/3 | 4 (4) |"), std::string::npos)
      << out;
  EXPECT_NE(out.find("| 2 | Bravo | designed | - | - | - | 1/3 | 2/3 (1 failed) |"),
            std::string::npos)
      << out;
  EXPECT_NE(out.find("| 3 | Loop | looped |"), std::string::npos) << out;
  EXPECT_EQ(out.find("| 4 |"), std::string::npos) << out;
  EXPECT_NE(out.find("Made with: `sniper --headless --autoplay --report --seeds 1-3`"),
            std::string::npos);
  EXPECT_NE(err.find("Bravo seed 3: FAILED: crashed (signal 11)"), std::string::npos) << err;

  // The children's argument vectors, and no data folder left.
  std::istringstream calls(ReadText(folder.File("calls")));
  int count = 0;
  for (std::string call; std::getline(calls, call); ++count) {
    EXPECT_NE(call.find("--headless --autoplay --bench-level "), std::string::npos) << call;
    EXPECT_NE(call.find(" --tries 3 --seed "), std::string::npos) << call;
    std::istringstream words(call);
    std::vector<std::string> args{std::istream_iterator<std::string>(words), {}};
    // Stops here on a wrong count, because the checks below index up to 11. The split is at white
    // space, so it also relies on paths without spaces.
    ASSERT_EQ(args.size(), 12u) << call;
    EXPECT_EQ(args[8], "--data-dir");
    EXPECT_FALSE(std::filesystem::exists(args[9])) << args[9] << " left behind";
    EXPECT_EQ(args[11], settings.contentDir);
  }
  // Three levels by three seeds. Retries happen inside one child, so seed 2's second try adds no
  // call.
  EXPECT_EQ(count, 9);

  const nlohmann::json json = nlohmann::json::parse(ReadText(folder.File("report.json")));
  EXPECT_EQ(json["seeds"], nlohmann::json({1, 2, 3}));
  ASSERT_EQ(json["levels"].size(), 3u);
  EXPECT_EQ(json["levels"][0]["won_first_try"], 2);
  // Seed runs follow the order of `seeds`: index 1 is seed 2, with its loss and its win as two
  // missions.
  EXPECT_EQ(json["levels"][0]["seed_runs"][1]["winning_try"], 2);
  EXPECT_EQ(json["levels"][0]["seed_runs"][1]["missions"].size(), 2u);
  EXPECT_EQ(json["levels"][1]["seed_runs"][2]["result"], "failed");

  // A level the lists do not name stops the report before anything runs.
  settings.levels = {"Nowhere"};
  testing::internal::CaptureStderr();
  // Status 2 means nothing was played, as against 1 for a finished report with failed runs.
  EXPECT_EQ(RunBalanceReport(settings), 2);
  EXPECT_NE(testing::internal::GetCapturedStderr().find(
                "no campaign level 'Nowhere'; the levels are Alpha, Bravo, Loop"),
            std::string::npos);
}

}  // namespace
}  // namespace app
