/*
 * Reads a content file whole into a string, refusing an unreadable or oversized one before reading
 * its bytes.
 */
#include "engine/content/RecordFile.h"

#include <fmt/format.h>

#include <fstream>
#include <sstream>
#include <system_error>

namespace engine {

bool ReadContentText(const std::filesystem::path& path, std::string& text, std::string& problem) {
  std::error_code ec;
  const std::uintmax_t size = std::filesystem::file_size(path, ec);
  std::ifstream file(path, std::ios::binary);
  // Must precede the size test: on failure file_size returns the largest uintmax_t, which would be
  // reported as a huge file.
  if (ec || !file) {
    problem = "cannot be read";
    return false;
  }
  if (size > ContentLoader::kMaxFileBytes) {
    problem = fmt::format("the file is {} bytes, more than the {} a content file may have", size,
                          ContentLoader::kMaxFileBytes);
    return false;
  }
  std::ostringstream read;
  read << file.rdbuf();
  text = std::move(read).str();
  return true;
}

}  // namespace engine
