#pragma once
// The values a settings store holds, and the table of them.
//
// A value is an empty reference, a boolean, a 32-bit integer, a UTF-8 text or
// a GameConfig record. The table is ordered by key: the stored format keeps no
// order of its own (the reference hash table writes its keys in hash order),
// so sorted keys make what we write reproducible.

#include <cstdint>
#include <map>
#include <string>
#include <variant>

#include "persistence/stash/GameConfig.h"

namespace Persistence {

// A present key holding an empty reference.
struct StashNull {
  bool operator==(const StashNull&) const = default;
};

using StashValue = std::variant<StashNull, bool, std::int32_t, std::string, GameConfig>;

// Text key -> value. std::less<> lets lookups take a string_view.
using StashTable = std::map<std::string, StashValue, std::less<>>;

}  // namespace Persistence
