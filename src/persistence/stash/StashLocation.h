#pragma once
// Where the table of a settings store lives.

#include <cstdint>

namespace Persistence {

enum class StashLocation : std::int32_t {
  PlayerPreferences = 0,  // one text entry of the key-value preference store
  PersistentPath = 1,     // one file in the app's persistent data folder
  Cloud = 2,              // a file in that folder caching a table the owner downloads
};

}  // namespace Persistence
