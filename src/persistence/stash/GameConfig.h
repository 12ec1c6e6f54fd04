#pragma once
// The sample serializable record a settings store can hold next to its plain
// values. The game stores none; the store reads and writes it so that tables
// holding one stay readable. Member initialisers are the record's defaults.

#include <cstdint>
#include <map>
#include <optional>
#include <string>

namespace Persistence {

struct GameConfig {
  std::int32_t showNotification = 5;
  // nullopt: the record holds an empty reference.
  std::optional<std::string> someVersion = "1.0.5.4";
  std::int32_t maxHealth = 15;
  // nullopt: the record holds an empty reference.
  std::optional<std::map<std::int32_t, std::int32_t>> dictionary =
      std::map<std::int32_t, std::int32_t>{{5, 6}, {10, 11}};

  bool operator==(const GameConfig&) const = default;
};

}  // namespace Persistence
