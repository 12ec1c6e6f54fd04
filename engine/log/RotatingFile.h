#pragma once
// A text file that lines are appended to, flushed after every line, and
// rotated when it reaches its size limit: the full file becomes "<name>.1"
// (replacing an older one) and a new file is started, so at most one older
// file is kept. Used by the log sink and by the analytics event log.
// Not thread-safe: the owner serialises appends.

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string_view>

namespace engine {

class RotatingFile {
 public:
  static constexpr std::uintmax_t kDefaultLimit = 1024 * 1024;

  // Opens `path` for appending (created if missing). Check IsOpen().
  explicit RotatingFile(std::filesystem::path path, std::uintmax_t limitBytes = kDefaultLimit);
  ~RotatingFile();
  RotatingFile(const RotatingFile&) = delete;
  RotatingFile& operator=(const RotatingFile&) = delete;

  bool IsOpen() const { return file_ != nullptr; }
  const std::filesystem::path& Path() const { return path_; }
  // Where the previous file goes on rotation: the path with ".1" added.
  std::filesystem::path OlderPath() const;

  // Appends `line` and a line break, then flushes. A line that would take
  // a non-empty file past the limit rotates the file first. Returns false
  // when the file is not open or the write failed.
  bool AppendLine(std::string_view line);

 private:
  void Rotate();

  std::filesystem::path path_;
  std::uintmax_t limit_;
  std::uintmax_t size_ = 0;
  std::FILE* file_ = nullptr;
};

}  // namespace engine
