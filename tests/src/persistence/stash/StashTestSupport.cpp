/*
 * Turns fixture files and JSON entry lists into the bytes and tables that the store tests compare
 * against, and builds one large table by hand for round trips. File problems, duplicate keys and
 * unknown entry types are recorded as non-fatal test failures, so a helper still returns something
 * and the calling test goes on. Malformed JSON or a missing field throws instead.
 */
#include "StashTestSupport.h"

#include <gtest/gtest.h>

#include <fstream>
#include <limits>

namespace Persistence::Testing {

// Reads two digits at a time, so "0aff" gives the bytes 10 and 255. The loop needs a complete
// pair, which means empty input gives no bytes and a single digit left at the end is not read.
std::vector<std::uint8_t> FromHex(std::string_view hex) {
  std::vector<std::uint8_t> bytes;
  for (std::size_t i = 0; i + 1 < hex.size(); i += 2) {
    bytes.push_back(
        static_cast<std::uint8_t>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16)));
  }
  return bytes;
}

std::string ToHex(std::span<const std::uint8_t> bytes) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string hex;
  for (const std::uint8_t b : bytes) {
    // The high half comes first: 0xAF gives 10 and then 15, written "af". Digits are lower case,
    // which matters when comparing with expected text.
    hex += kDigits[b >> 4];
    hex += kDigits[b & 15];
  }
  return hex;
}

// Returns a view of the caller's characters without copying, so the text must outlive the span.
std::span<const std::uint8_t> AsBytes(std::string_view text) {
  return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

std::vector<std::uint8_t> ReadBinaryFile(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  // A file that can't be opened fails the test but doesn't stop it; the caller then gets an empty
  // vector.
  EXPECT_TRUE(file.good()) << "cannot open " << path;
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

void WriteBinaryFile(const std::filesystem::path& path, std::span<const std::uint8_t> bytes) {
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file.write(reinterpret_cast<const char*>(bytes.data()),
             static_cast<std::streamsize>(bytes.size()));
  EXPECT_TRUE(file.good()) << "cannot write " << path;
}

nlohmann::json ReadJson(const std::filesystem::path& path) {
  std::ifstream file(path);
  EXPECT_TRUE(file.good()) << "cannot open " << path;
  return nlohmann::json::parse(file);
}

std::filesystem::path FixtureDir() {
  return std::filesystem::path(SNIPER_SHARED_DIR) / "fixtures/stash";
}

namespace {

StashValue ValueFromEntry(const nlohmann::json& entry) {
  const std::string type = entry.at("type");
  const nlohmann::json& value = entry.at("value");
  if (type == "null") return StashNull{};
  if (type == "bool") return value.get<bool>();
  if (type == "int32") return value.get<std::int32_t>();
  if (type == "string") return value.get<std::string>();
  if (type == "record") {
    GameConfig config;
    config.showNotification = value.at("showNotification");
    config.maxHealth = value.at("maxHealth");
    // The record starts with GameConfig's own defaults, so a null has to clear the member
    // explicitly or a default could remain in its place.
    if (value.at("someVersion").is_null()) {
      config.someVersion.reset();
    } else {
      config.someVersion = value.at("someVersion").get<std::string>();
    }
    if (value.at("dictionary").is_null()) {
      config.dictionary.reset();
    } else {
      // Creating the dictionary before filling it keeps an empty list distinct from null: the
      // first gives a dictionary without entries, the second none at all.
      config.dictionary.emplace();
      for (const auto& pair : value.at("dictionary")) (*config.dictionary)[pair.at(0)] = pair.at(1);
    }
    return config;
  }
  ADD_FAILURE() << "entry of unknown type " << type;
  return StashNull{};
}

}  // namespace

StashTable TableFromEntries(const nlohmann::json& entries) {
  StashTable table;
  for (const auto& entry : entries) {
    // emplace doesn't overwrite, so a repeated key keeps its first value and is reported as a
    // mistake in the list.
    const bool inserted =
        table.emplace(entry.at("key").get<std::string>(), ValueFromEntry(entry)).second;
    EXPECT_TRUE(inserted) << "key listed twice: " << entry.at("key");
  }
  return table;
}

StashTable SampleTable() {
  StashTable table;
  table["Banner_Ads_Enabled"] = false;
  table["forceUpdate"] = true;
  table["launchCount"] = 3;
  table["int_min"] = std::numeric_limits<std::int32_t>::min();
  table["int_max"] = std::numeric_limits<std::int32_t>::max();
  table["latestVersion"] = std::string("1.2.1");
  table["empty_text"] = std::string();
  table[""] = std::string("empty key");
  table["localNotification3"] = std::string(
      "\xF0\x9F\x94\xAB Hey Sniper!,\xF0\x9F\x8F\x97 Your targets await you! "
      "\xF0\x9F\x92\xAA Tap to join the mission!");
  table["\xF0\x9F\x94\x91 key outside the basic plane \xE2\x98\xA0"] =
      std::string("\xF0\x9F\x9A\x81");
  // In key order these make a lone empty reference, a run of 2 and a run of
  // 300 in the values array, each run cut off by a value.
  table["lone_null"] = StashNull{};
  table["mid_value"] = 1;
  table["null_pair_a"] = StashNull{};
  table["null_pair_b"] = StashNull{};
  table["null_q"] = true;
  // Starting at 1000 gives all 300 keys four digits, from null_run_1000 to null_run_1299, so they
  // sort together as one run. The key null_q sorts before them and separates them from the pair.
  for (int i = 0; i < 300; ++i) table["null_run_" + std::to_string(1000 + i)] = StashNull{};
  // The values run from -300 to 393 and change sign between i = 42 (-6) and i = 43 (1), so small
  // integers of both signs are covered.
  for (int i = 0; i < 100; ++i) table["setting_" + std::to_string(i)] = i * 7 - 300;

  table["config_default"] = GameConfig{};
  GameConfig missing;
  missing.someVersion.reset();
  missing.dictionary.reset();
  table["config_missing"] = missing;
  GameConfig empty;
  empty.someVersion = std::string();
  empty.dictionary.emplace();
  table["config_empty"] = empty;
  GameConfig big;
  big.showNotification = -1;
  big.maxHealth = 1 << 30;
  big.someVersion = std::string("\xF0\x9F\x8E\x89 2.0");
  big.dictionary.emplace();
  // Squares of 0 to 39 are all different, so this makes 40 separate keys, from -100 up to 1421,
  // with 0 among them at i = 10.
  for (int i = 0; i < 40; ++i) (*big.dictionary)[i * i - 100] = -i;
  table["config_big"] = big;
  return table;
}

}  // namespace Persistence::Testing
