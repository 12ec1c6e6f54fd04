#pragma once
// Why a store file could not be read, written or moved: the operation, the
// path and the system's message, ready for a log line.

#include <string>

namespace Persistence {

struct StashFileError {
  std::string reason;
};

}  // namespace Persistence
