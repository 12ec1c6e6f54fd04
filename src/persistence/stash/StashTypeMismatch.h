#pragma once
// A typed read of a settings store found a value of another type under the
// key. The caller decides what to do (the game falls back to its default);
// the store has already logged it.

#include <string>
#include <string_view>

namespace Persistence {

struct StashTypeMismatch {
  std::string key;
  std::string_view stored;  // the stored value's type ("text", "empty reference", ...)
  std::string_view wanted;  // the type the caller asked for
};

}  // namespace Persistence
