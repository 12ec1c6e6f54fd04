#pragma once
// A content root in a fresh temporary folder, removed at the end of the test.

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

namespace engine::testing {

class TempContent {
 public:
  TempContent() {
    static int counter = 0;
    root_ = std::filesystem::temp_directory_path() /
            ("sniper-content-" + std::to_string(::getpid()) + "-" + std::to_string(++counter));
    std::filesystem::remove_all(root_);
    std::filesystem::create_directories(root_);
  }
  ~TempContent() {
    std::error_code ec;
    std::filesystem::remove_all(root_, ec);
  }
  TempContent(const TempContent&) = delete;
  TempContent& operator=(const TempContent&) = delete;

  const std::filesystem::path& Root() const { return root_; }
  // Writes `text` to `relative` ("templates/LevelPrefabs/Level1.json").
  void Write(std::string_view relative, std::string_view text) const {
    const std::filesystem::path path = root_ / relative;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
  }

 private:
  std::filesystem::path root_;
};

}  // namespace engine::testing
