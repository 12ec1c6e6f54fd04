#pragma once
// The failures a settings store reports to its error callbacks.

#include <cstdint>
#include <string_view>

namespace Persistence {

enum class StashError : std::int32_t { Unknown = 0, CorruptedFile = 1 };

// The value's name, as the log shows it.
constexpr std::string_view ToString(StashError error) {
  switch (error) {
    case StashError::Unknown:
      return "Unknown";
    case StashError::CorruptedFile:
      return "CorruptedFile";
  }
  return "Unknown";
}

}  // namespace Persistence
