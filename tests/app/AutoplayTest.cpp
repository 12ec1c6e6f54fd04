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
#include <optional>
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

// Runs the game headless with `options` from a fresh data folder (ended
// after ten minutes, so a run that never ends fails instead of hanging; a
// dozen of the campaign's minute-long missions take a sanitizer build on a
// loaded machine past two).
BotRun RunHeadless(const std::string& options) {
  engine::testing::TempFolder folder;
  const std::string command = std::string("timeout 600 '") + SNIPER_BINARY + "' " + options +
                              " --headless --data-dir '" + folder.Path().string() + "' >'" +
                              folder.File("out").string() + "' 2>'" +
                              folder.File("err").string() + "'";
  const int raw = std::system(command.c_str());
  BotRun run;
  run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  std::istringstream out(ReadText(folder.File("out")));
  for (std::string line; std::getline(out, line);) run.lines.push_back(line);
  run.err = ReadText(folder.File("err"));
  return run;
}

// Plays `missions` missions with `seed`, with `extra` options.
BotRun Autoplay(int missions, int seed, const std::string& extra = "") {
  return RunHeadless(extra + " --autoplay --levels " + std::to_string(missions) + " --seed " +
                     std::to_string(seed));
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
                            "explosions", "coins_before", "coins_after", "game_seconds"}) {
      EXPECT_TRUE(mission.contains(key)) << key << " missing in " << run.lines[i];
    }
    EXPECT_FALSE(mission.contains("rifle")) << "named only when the bot shops";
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
    EXPECT_EQ(mission["explosions"], 0);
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

TEST(AutoplayTest, WithTheShopTheBotBuysAStrongerRifleAndPlaysWithIt) {
  const BotRun run = Autoplay(2, 1, "--autoplay-shop");
  ASSERT_EQ(run.status, 0) << run.err;
  ASSERT_EQ(run.lines.size(), 3u) << run.err;
  const json first = json::parse(run.lines[0]);
  const json second = json::parse(run.lines[1]);
  ASSERT_EQ(first["outcome"], "win") << run.lines[0];
  EXPECT_EQ(first["rifle"], "0") << "the default rifle first";
  // After the first win (2,200 coins) the strongest rifle shown and covered
  // is the 1,500-coin one; the rest of the reward is kept.
  EXPECT_EQ(first["shop_spent"], 1500);
  EXPECT_EQ(first["coins_after"].get<int>(),
            first["coins_before"].get<int>() + 1000 + 100 * first["head_shots"].get<int>() +
                200 * first["explosions"].get<int>() - 1500);
  EXPECT_EQ(second["rifle"], "1");
  EXPECT_EQ(second["coins_before"], first["coins_after"]);
}

TEST(AutoplayTest, TheBotWinsTheTestLevelsOfExplosivesAndReportsWhatExploded) {
  const BotRun run = Autoplay(4, 1, "--scene HazardTests");
  ASSERT_EQ(run.status, 0) << run.err;
  ASSERT_EQ(run.lines.size(), 5u) << run.err;
  struct Expected {
    const char* level;
    int minExplosions;  // the shot barrel or group member and those it set off
    bool noneThere;     // the level has nothing that explodes
  };
  const Expected expected[] = {{"TestBarrels", 2, false},
                               {"TestFuelDepot", 3, false},
                               {"TestMineRoad", 0, false},
                               {"TestWaterTower", 0, true}};
  for (int i = 0; i < 4; ++i) {
    const json mission = json::parse(run.lines[static_cast<std::size_t>(i)]);
    SCOPED_TRACE(run.lines[static_cast<std::size_t>(i)]);
    EXPECT_EQ(mission["template"], expected[i].level);
    EXPECT_EQ(mission["outcome"], "win");
    const int explosions = mission["explosions"];
    EXPECT_GE(explosions, expected[i].minExplosions);
    if (expected[i].noneThere) {
      EXPECT_EQ(explosions, 0);
    }
    // The victory pays 1000, 100 a head shot and 200 an explosion.
    EXPECT_EQ(mission["coins_after"].get<int>() - mission["coins_before"].get<int>(),
              1000 + 100 * mission["head_shots"].get<int>() + 200 * explosions);
  }
  // The barrels' blast takes the whole group: fewer shots than soldiers.
  const json barrels = json::parse(run.lines[0]);
  EXPECT_LT(barrels["shots"].get<int>(), barrels["kills"].get<int>());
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
// played again (seed 4 loses one of its twelve; the bot's play decides which).
TEST(AutoplayTest, WithAdsTheBotDoublesItsRewardsAndContinuesALossOnce) {
  constexpr int kMissions = 12;
  const BotRun run = Autoplay(kMissions, 4, "--autoplay-ads");
  ASSERT_EQ(run.status, 0) << run.err;
  ASSERT_EQ(run.lines.size(), kMissions + 1u) << run.err;
  std::vector<json> missions;
  for (int i = 0; i < kMissions; ++i) missions.push_back(json::parse(run.lines[i]));
  std::optional<std::size_t> loss;
  for (std::size_t i = 0; i < missions.size(); ++i) {
    const json& m = missions[i];
    EXPECT_EQ(m["ads_watched"], 1) << m.dump();
    const std::int64_t paid =
        m["coins_after"].get<std::int64_t>() - m["coins_before"].get<std::int64_t>();
    if (m["outcome"] == "win") {
      // The victory reward (1000, 100 a head shot, 200 an explosion) is
      // doubled; a bonus level's chests pay 250 each at once, not doubled.
      const std::int64_t reward = 1000 + 100 * m["head_shots"].get<std::int64_t>() +
                                  200 * m["explosions"].get<std::int64_t>();
      EXPECT_EQ(m["coins_from_ads"], reward) << m.dump();
      const std::int64_t chests = paid - 2 * reward;
      EXPECT_GE(chests, 0) << m.dump();
      EXPECT_EQ(chests % 250, 0) << m.dump();
    } else {
      // A loss pays nothing but the chests shot before it.
      EXPECT_EQ(m["coins_from_ads"], 0) << m.dump();
      EXPECT_GE(paid, 0) << m.dump();
      EXPECT_EQ(paid % 250, 0) << m.dump();
      if (!loss) loss = i;
    }
  }
  ASSERT_TRUE(loss.has_value()) << "no mission was lost";
  ASSERT_LT(*loss + 1, missions.size());
  EXPECT_EQ(missions[*loss + 1]["level"], missions[*loss]["level"]);
}

// The first loot box fills at the third won level: the mission line of that
// win names the rifle it granted.
TEST(AutoplayTest, TheMissionThatFillsALootBoxNamesItsItem) {
  const BotRun run = Autoplay(4, 1);
  ASSERT_EQ(run.status, 0) << run.err;
  int wins = 0;
  for (std::size_t i = 0; i + 1 < run.lines.size(); ++i) {
    const json mission = json::parse(run.lines[i]);
    if (mission["outcome"] == "win") ++wins;
    if (wins == 3 && mission["outcome"] == "win") {
      EXPECT_EQ(mission.value("loot", json::array()), json::array({"1"})) << run.lines[i];
      return;
    }
    EXPECT_FALSE(mission.contains("loot")) << "no box before the third win: " << run.lines[i];
  }
  FAIL() << "fewer than three wins in four missions";
}

// The bot's own ways of playing bring the bot with them: alone, each still
// plays its missions and ends.
TEST(AutoplayTest, TheBotsOwnFlagsBringTheBot) {
  for (const char* flag : {"--autoplay-shop", "--autoplay-ads", "--autoplay-hand person"}) {
    const BotRun run = RunHeadless(std::string(flag) + " --levels 1 --seed 1");
    EXPECT_EQ(run.status, 0) << flag << ": " << run.err;
    EXPECT_EQ(run.lines.size(), 2u) << flag << ": one mission line and the summary";
  }
}

}  // namespace

namespace {

// The popups offered on the map are closed as a person would: the rate-us
// after the 5th win with "later", the cross-promotion after the 10th with
// "no thanks"; never a star, a promotion's store button or its small slot.
TEST(AutoplayTest, TheBotClosesTheMapsOffersWithoutRatingOrFollowing) {
  const BotRun run = Autoplay(11, 1);
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_NE(run.err.find("tapping 'GameInterface/RateUsPopup/Panel/LaterButton'"),
            std::string::npos);
  EXPECT_NE(run.err.find("tapping 'GameInterface/CrossPromoPopup/Panel/NoThanksButton'"),
            std::string::npos);
  for (const char* never : {"RateUsPopup/Panel/Stars", "PromoButton", "GetButton"}) {
    EXPECT_EQ(run.err.find(never), std::string::npos) << never;
  }
}

}  // namespace
