#pragma once
// Why a table could not be read from or written to the binary object-graph
// format. `reason` is a fixed text of this code (never text from the input);
// `offset` is the byte of the stream where the problem was found, when there
// is one.

#include <cstddef>
#include <optional>
#include <string_view>

namespace Persistence {

struct NrbfError {
  std::string_view reason;
  std::optional<std::size_t> offset;
};

}  // namespace Persistence
