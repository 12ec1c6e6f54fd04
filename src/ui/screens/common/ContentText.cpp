/*
 * Reads a whole content file into memory, checking its size first so that an oversized one is
 * refused before it is opened.
 */
#include "ui/screens/common/ContentText.h"

#include <fstream>
#include <sstream>
#include <system_error>

namespace Utilities {

std::optional<std::string> ReadContentText(const std::filesystem::path& path,
                                           std::size_t maxBytes) {
  std::error_code ec;
  const std::uintmax_t size = std::filesystem::file_size(path, ec);
  // A file of exactly maxBytes still passes; the default limit is 1 << 20, or 1,048,576 bytes.
  if (ec || size > maxBytes) return std::nullopt;
  std::ifstream file(path, std::ios::binary);
  if (!file) return std::nullopt;
  std::ostringstream text;
  // An empty file inserts nothing, so the result is an empty string and not nullopt.
  text << file.rdbuf();
  return text.str();
}

}  // namespace Utilities
