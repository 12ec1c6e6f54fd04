/*
 * Turns the league file's text into a map keyed by leagueOrder, gathering problems as text lines
 * beside it. Text without a "leagues" array ends the parse with one error, while a faulty entry is
 * only skipped. Once the entries are read, the keys are checked for gaps and for an empty result,
 * so a caller may receive leagues and errors together.
 */
#include "ui/screens/leaderboard/LeagueData.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

namespace Models {

LeagueTable ParseLeagues(std::string_view text, std::string_view fileName) {
  LeagueTable table;
  auto error = [&](const std::string& entry, const std::string& problem) {
    table.errors.push_back(fmt::format("{}: {}: {}", fileName, entry, problem));
  };
  // The last two arguments turn exceptions off and allow comments in the file; bad JSON then comes
  // back as a discarded value, tested next.
  const nlohmann::json doc = nlohmann::json::parse(text, nullptr, false, true);
  if (doc.is_discarded() || !doc.is_object() || !doc.contains("leagues") ||
      !doc["leagues"].is_array()) {
    error("file", "is not an object with a \"leagues\" array");
    return table;
  }
  std::size_t index = 0;
  for (const nlohmann::json& entry : doc["leagues"]) {
    const std::string where = fmt::format("leagues[{}]", index++);
    // Reads into 64 bits so that 3000000000 is refused by the range test and not cut down by the
    // later cast. An entry that is not an object fails here too.
    auto number = [&](const char* name, std::int64_t& out) {
      auto it = entry.is_object() ? entry.find(name) : entry.end();
      if (it == entry.end() || !it->is_number_integer()) return false;
      out = it->get<std::int64_t>();
      return out >= INT32_MIN && out <= INT32_MAX;
    };
    std::int64_t order = 0;
    std::int64_t threshold = 0;
    if (!number("leagueOrder", order) || order < 0) {
      error(where, "needs a \"leagueOrder\" of 0 or more");
      continue;
    }
    if (!number("leagueTresholdXp", threshold) || threshold <= 0) {
      error(where, "needs a \"leagueTresholdXp\" above 0");
      continue;
    }
    LeagueItem league;
    league.leagueOrder = static_cast<std::int32_t>(order);
    league.leagueTresholdXp = static_cast<std::int32_t>(threshold);
    if (auto it = entry.find("leagueName"); it != entry.end() && it->is_string()) {
      league.leagueName = it->get<std::string>();
    }
    if (auto it = entry.find("leagueImage"); it != entry.end() && it->is_string()) {
      league.leagueImage = it->get<std::string>();
    }
    if (league.leagueName.empty()) {
      error(where, "needs a \"leagueName\"");
      continue;
    }
    // emplace keeps the first league of an order; the later one is dropped and reported.
    if (!table.leagues.emplace(league.leagueOrder, league).second) {
      error(where, fmt::format("leagueOrder {} is used twice", order));
    }
  }
  std::int32_t expected = 0;
  for (const auto& [order, league] : table.leagues) {
    // The map runs in ascending order, so keys 0, 1, 3 stop at 3 with "league 2 is missing". Only
    // the first gap is reported, and the leagues stay in the table.
    if (order != expected) {
      error("leagues", fmt::format("league {} is missing", expected));
      break;
    }
    ++expected;
  }
  if (table.leagues.empty()) error("leagues", "there is no league");
  return table;
}

}  // namespace Models
