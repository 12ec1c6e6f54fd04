#pragma once
// The concrete kind of a catalogue item, the "kind" of its entry in the
// catalogue file: which of ItemData's kinds the entry is read as.

#include <cstdint>

namespace Enumerations {

enum class ItemKind : std::int32_t {
  WeaponItem = 0,
  ArmorItem = 1,
};

}  // namespace Enumerations
