#pragma once
// Helpers shared by the settings-store tests: hex and file reading, the
// reference files' folder, and conversion of the JSON entry lists (fixture
// manifests and the reference reader's output) into tables.

#include <cstdint>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "persistence/stash/StashValue.h"

namespace Persistence::Testing {

std::vector<std::uint8_t> FromHex(std::string_view hex);
std::string ToHex(std::span<const std::uint8_t> bytes);
std::span<const std::uint8_t> AsBytes(std::string_view text);

std::vector<std::uint8_t> ReadBinaryFile(const std::filesystem::path& path);
void WriteBinaryFile(const std::filesystem::path& path, std::span<const std::uint8_t> bytes);
nlohmann::json ReadJson(const std::filesystem::path& path);

// The shared reference files of the store.
std::filesystem::path FixtureDir();

// A table from a list of {"key", "type", "value"} entries (types bool,
// int32, string, null, record).
StashTable TableFromEntries(const nlohmann::json& entries);

// One table with every kind of value the store holds: texts with characters
// outside the basic plane, empty texts and keys, extreme integers, single
// nulls and runs of nulls (short and long), several GameConfig records with
// default, empty and missing members, and enough keys to grow the table.
StashTable SampleTable();

}  // namespace Persistence::Testing
