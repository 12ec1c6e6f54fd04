/*
 * Appends lines through C stdio and keeps a running byte count, so the size on disk is read only
 * at opening. AppendLine tests the count before writing and has Rotate move a full file aside. A
 * null file_ means not open.
 */
#include "engine/log/RotatingFile.h"

#include <system_error>

namespace engine {

RotatingFile::RotatingFile(std::filesystem::path path, std::uintmax_t limitBytes)
    : path_(std::move(path)), limit_(limitBytes) {
  file_ = std::fopen(path_.c_str(), "a");
  if (file_ == nullptr) return;
  std::error_code error;
  const std::uintmax_t size = std::filesystem::file_size(path_, error);
  size_ = error ? 0 : size;
}

RotatingFile::~RotatingFile() {
  if (file_ != nullptr) std::fclose(file_);
}

std::filesystem::path RotatingFile::OlderPath() const {
  std::filesystem::path older = path_;
  older += ".1";
  return older;
}

void RotatingFile::Rotate() {
  std::fclose(file_);
  file_ = nullptr;
  std::error_code error;
  std::filesystem::rename(path_, OlderPath(), error);
  // Should the rename fail, the file is started afresh rather than growing
  // without bound.
  file_ = std::fopen(path_.c_str(), error ? "w" : "a");
  size_ = 0;
}

bool RotatingFile::AppendLine(std::string_view line) {
  if (file_ == nullptr) return false;
  const std::uintmax_t length = line.size() + 1;
  // With limit 100 and size_ 95, a 4-character line (5 bytes with its break) fits; a 5-character
  // one rotates first. An empty file accepts a line of any length.
  if (size_ > 0 && size_ + length > limit_) Rotate();
  // Rotate leaves file_ null when reopening fails.
  if (file_ == nullptr) return false;
  const bool written = std::fwrite(line.data(), 1, line.size(), file_) == line.size() &&
                       std::fputc('\n', file_) != EOF && std::fflush(file_) == 0;
  size_ += length;
  return written;
}

}  // namespace engine
