/*
 * Picks the folder for the application's data from the environment, and makes sure a chosen folder
 * exists before a DataFolder object can hold its path.
 */
#include "engine/platform/DataFolder.h"

#include <cstdlib>
#include <system_error>

#include "engine/log/Log.h"

namespace engine {

std::filesystem::path DataFolder::Default(std::string_view appName) {
  // A relative XDG_DATA_HOME is skipped, as the XDG rules ask, and HOME is tried next.
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && *xdg == '/') {
    return std::filesystem::path(xdg) / appName;
  }
  if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') {
    return std::filesystem::path(home) / ".local" / "share" / appName;
  }
  // No home at all (a bare service account): fall back to the working folder.
  return std::filesystem::current_path() / (std::string(appName) + "-data");
}

std::optional<DataFolder> DataFolder::Open(const std::filesystem::path& path) {
  std::error_code ec;
  std::filesystem::create_directories(path, ec);
  if (ec) {
    Log::Errorf("[DataFolder]: cannot create {}: {}", path.string(), ec.message());
    return std::nullopt;
  }
  if (!std::filesystem::is_directory(path, ec)) {
    Log::Errorf("[DataFolder]: {} is not a folder", path.string());
    return std::nullopt;
  }
  // Made absolute so that a later change of the working folder does not move it.
  return DataFolder(std::filesystem::absolute(path, ec));
}

}  // namespace engine
