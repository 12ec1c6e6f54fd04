#pragma once
// The failures a settings store reports to its error callbacks.

#include <cstdint>

namespace Persistence {

enum class StashError : std::int32_t { Unknown = 0, CorruptedFile = 1 };

}  // namespace Persistence
