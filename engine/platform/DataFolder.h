#pragma once
// The application's persistent data folder: where the preference store, the
// settings file and the log live. By default the XDG data folder named after
// the application ($XDG_DATA_HOME/<name>, else ~/.local/share/<name>); the
// application may choose another.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class DataFolder {
 public:
  // The folder an application called `appName` uses when none is chosen.
  static std::filesystem::path Default(std::string_view appName);

  // Uses `path`, creating it (and its parents) when missing. Returns nullopt,
  // and logs the reason, when it cannot be created or is not a folder.
  static std::optional<DataFolder> Open(const std::filesystem::path& path);

  const std::filesystem::path& Path() const { return path_; }
  // `name` inside the folder.
  std::filesystem::path File(const std::string& name) const { return path_ / name; }

 private:
  explicit DataFolder(std::filesystem::path path) : path_(std::move(path)) {}
  std::filesystem::path path_;
};

}  // namespace engine
