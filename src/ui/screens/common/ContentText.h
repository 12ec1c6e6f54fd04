#pragma once
// The whole text of a small content file, for the screens' own content
// (rank ladder, leagues, daily calendar): nullopt when it cannot be read or
// is larger than `maxBytes`.

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

namespace Utilities {

std::optional<std::string> ReadContentText(const std::filesystem::path& path,
                                           std::size_t maxBytes = 1 << 20);

}  // namespace Utilities
