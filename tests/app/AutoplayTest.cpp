// `sniper --headless --autoplay`, run as a user runs it: the bot plays two
// missions from a fresh data folder through the game's own input; the run
// ends with status 0, one JSON line per mission and a summary line on
// standard output, the loop's rules hold across the lines, and the same seed
// plays the same lines again.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "support/TempFolder.h"

namespace {

using nlohmann::json;

std::string ReadText(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), {}};
}

struct BotRun {
  int status = -1;
  std::vector<std::string> lines;  // standard output, line by line
  std::string err;
};

// Plays `missions` missions with `seed` from a fresh data folder.
BotRun Autoplay(int missions, int seed, const std::string& extra = "") {
  engine::testing::TempFolder folder;
  const std::string command = std::string("'") + SNIPER_BINARY +
                              "' --headless --autoplay --levels " + std::to_string(missions) +
                              " --seed " + std::to_string(seed) + " " + extra + " --data-dir '" +
                              folder.Path().string() + "' >'" + folder.File("out").string() +
                              "' 2>'" + folder.File("err").string() + "'";
  const int raw = std::system(command.c_str());
  BotRun run;
  run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  std::istringstream out(ReadText(folder.File("out")));
  for (std::string line; std::getline(out, line);) run.lines.push_back(line);
  run.err = ReadText(folder.File("err"));
  return run;
}

TEST(AutoplayTest, PlaysMissionsToAnOutcomeAndReportsEachAsOneLine) {
  const BotRun run = Autoplay(2, 5);
  ASSERT_EQ(run.status, 0) << run.err;
  ASSERT_EQ(run.lines.size(), 3u) << run.err;

  std::int64_t coins = -1;
  std::int64_t level = -1;
  for (int i = 0; i < 2; ++i) {
    const json mission = json::parse(run.lines[i]);
    for (const char* key : {"level", "template", "outcome", "shots", "kills", "head_shots",
                            "coins_before", "coins_after", "game_seconds"}) {
      EXPECT_TRUE(mission.contains(key)) << key << " missing in " << run.lines[i];
    }
    const std::string outcome = mission["outcome"];
    EXPECT_TRUE(outcome == "win" || outcome == "loss") << outcome;
    EXPECT_FALSE(mission["template"].get<std::string>().empty());
    EXPECT_GT(mission["game_seconds"].get<double>(), 0.0);
    // The clip of the default rifle: six shots, no reload.
    EXPECT_LE(mission["shots"].get<int>(), 6);
    EXPECT_LE(mission["head_shots"].get<int>(), mission["shots"].get<int>());
    // A fresh player starts at level 0 with 1000 coins; each mission starts
    // where the one before left off; a win pays 1000 plus 100 a head shot
    // (no explosives or chests in the first levels) and raises the level.
    const std::int64_t before = mission["coins_before"];
    const std::int64_t after = mission["coins_after"];
    if (i == 0) {
      EXPECT_EQ(mission["level"], 0);
      EXPECT_EQ(before, 1000);
    } else {
      EXPECT_EQ(before, coins);
      EXPECT_EQ(mission["level"], level);
    }
    if (outcome == "win") {
      EXPECT_EQ(after - before, 1000 + 100 * mission["head_shots"].get<int>());
      level = mission["level"].get<int>() + 1;
    } else {
      EXPECT_EQ(after, before);
      level = mission["level"].get<int>();
    }
    coins = after;
  }
  const json summary = json::parse(run.lines[2]);
  EXPECT_EQ(summary["summary"], true);
  EXPECT_EQ(summary["missions"], 2);
  EXPECT_EQ(summary["status"], "ok");
  EXPECT_EQ(summary["coins_end"], coins);
}

TEST(AutoplayTest, TheSameSeedPlaysTheSameMissions) {
  const BotRun first = Autoplay(1, 3);
  const BotRun second = Autoplay(1, 3);
  ASSERT_EQ(first.status, 0) << first.err;
  ASSERT_FALSE(first.lines.empty());
  EXPECT_EQ(first.lines, second.lines);
}

// With the ads: every win's reward is doubled by a watched rewarded ad,
// paid once; a loss is continued once with an ad, and the same level is
// played again (seed 5 loses its second mission).
TEST(AutoplayTest, WithAdsTheBotDoublesItsRewardsAndContinuesALossOnce) {
  const BotRun run = Autoplay(3, 5, "--autoplay-ads");
  ASSERT_EQ(run.status, 0) << run.err;
  ASSERT_EQ(run.lines.size(), 4u) << run.err;
  std::vector<json> missions;
  for (int i = 0; i < 3; ++i) missions.push_back(json::parse(run.lines[i]));
  for (const json& m : missions) {
    EXPECT_EQ(m["ads_watched"], 1) << m.dump();
    const std::int64_t paid =
        m["coins_after"].get<std::int64_t>() - m["coins_before"].get<std::int64_t>();
    if (m["outcome"] == "win") {
      const std::int64_t reward = 1000 + 100 * m["head_shots"].get<std::int64_t>();
      EXPECT_EQ(m["coins_from_ads"], reward) << m.dump();
      EXPECT_EQ(paid, 2 * reward) << m.dump();
    } else {
      EXPECT_EQ(m["coins_from_ads"], 0) << m.dump();
      EXPECT_EQ(paid, 0) << m.dump();
    }
  }
  ASSERT_EQ(missions[1]["outcome"], "loss");
  EXPECT_EQ(missions[2]["level"], missions[1]["level"]);
}

}  // namespace
