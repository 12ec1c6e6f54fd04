#pragma once
// The game's persistent data folder: where the preference store, the settings
// file and the log live. By default the XDG data folder
// ($XDG_DATA_HOME/sniper, else ~/.local/share/sniper); `--data-dir` chooses
// another.

#include <filesystem>
#include <optional>
#include <string>

namespace engine {

class DataFolder {
 public:
  // The folder the game uses when none is chosen.
  static std::filesystem::path Default();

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
