/*
 * Does the file work under the stores with POSIX calls, plus one helper that inserts into a table.
 * WriteToDisk fills a temporary file beside the target and renames it over, so the target holds
 * either the old content or the new; RemoveStaleTemporaries relies on the same name pattern to
 * find what a cut-off write left. Failures to read, write or move aside come back as values
 * carrying a reason, while a failed folder flush or clean-up is only logged.
 */
#include "persistence/stash/StashUtils.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <string>
#include <system_error>

#include "engine/log/Log.h"

namespace Persistence {
namespace {

std::string SystemMessage(int error) {
  return std::error_code(error, std::generic_category()).message();
}

StashFileError Failure(std::string_view what, const std::filesystem::path& path, int error) {
  return StashFileError{
      fmt::format("cannot {} \"{}\": {}", what, path.string(), SystemMessage(error))};
}

// Closes a descriptor when it goes out of scope, unless released.
class FileDescriptor {
 public:
  explicit FileDescriptor(int fd) : fd_(fd) {}
  ~FileDescriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;

  int Get() const { return fd_; }
  // Closes now and reports the result (close can report a failed write-back).
  int Close() {
    // fd_ is given up even when close fails, because Linux has released the number by then and a
    // second close could hit a descriptor opened since.
    const int result = ::close(fd_);
    fd_ = -1;
    return result;
  }

 private:
  int fd_;
};

bool WriteAll(int fd, std::span<const std::uint8_t> bytes) {
  while (!bytes.empty()) {
    // A write may take only part: of 10 bytes it may take 4, and subspan(4) leaves 6 for the next
    // turn. An empty span succeeds with no call.
    const ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    bytes = bytes.subspan(static_cast<std::size_t>(written));
  }
  return true;
}

// Makes a rename inside `folder` durable. The new content is already in place
// when this runs, so a failure here is only a warning: nothing is lost unless
// the machine loses power before the folder reaches the disk.
void SyncFolder(const std::filesystem::path& folder) {
  FileDescriptor dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  // EINVAL means the file system cannot flush folders, which is not worth a warning.
  if (dir.Get() < 0 || (::fsync(dir.Get()) != 0 && errno != EINVAL)) {
    engine::Log::Warningf("[Stash]: cannot flush the folder \"{}\": {}", folder.string(),
                          SystemMessage(errno));
  }
}

std::filesystem::path FolderOf(const std::filesystem::path& path) {
  std::filesystem::path folder = path.parent_path();
  return folder.empty() ? std::filesystem::path(".") : folder;
}

}  // namespace

std::optional<std::filesystem::path> StashUtils::GetPersistentPath(
    const std::filesystem::path& folder, std::string_view filename) {
  // The length 2 makes the zero byte part of the set; a plain literal would end before it.
  // Refusing "/" keeps the file directly in the folder.
  if (folder.empty() || filename.empty() || filename == "." || filename == ".." ||
      filename.find_first_of(std::string_view("/\0", 2)) != std::string_view::npos) {
    return std::nullopt;
  }
  return folder / (std::string(filename) + ".stash");
}

Result<std::vector<std::uint8_t>, StashFileError> StashUtils::ReadFromDisk(
    const std::filesystem::path& path, std::size_t maxBytes) {
  // Non-blocking, so that a named pipe at the path cannot hang the open.
  FileDescriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
  if (file.Get() < 0) {
    if (errno == ENOENT) return std::vector<std::uint8_t>{};
    return Failure("open", path, errno);
  }
  struct stat info {};
  // Asked of the open descriptor, not the path, so the file checked is the file read.
  if (::fstat(file.Get(), &info) != 0) return Failure("examine", path, errno);
  if (!S_ISREG(info.st_mode)) {
    return StashFileError{fmt::format("cannot read \"{}\": not a regular file", path.string())};
  }
  std::vector<std::uint8_t> bytes;
  bytes.reserve(std::min<std::size_t>(static_cast<std::size_t>(info.st_size), maxBytes));
  std::uint8_t buffer[64 * 1024];
  while (bytes.size() < maxBytes) {
    // A longer file is cut at maxBytes without an error, which is why Load asks for one byte over
    // its limit. For maxBytes 100000, full reads ask for 65536 and then 34464.
    const std::size_t wanted = std::min(sizeof(buffer), maxBytes - bytes.size());
    const ssize_t got = ::read(file.Get(), buffer, wanted);
    if (got < 0) {
      if (errno == EINTR) continue;
      return Failure("read", path, errno);
    }
    if (got == 0) break;
    bytes.insert(bytes.end(), buffer, buffer + got);
  }
  return bytes;
}

std::optional<StashFileError> StashUtils::WriteToDisk(const std::filesystem::path& path,
                                                      std::span<const std::uint8_t> bytes) {
  // Placed in the target's own folder, since rename cannot cross file systems. mkostemp overwrites
  // the X characters in place, so the string then names the real file.
  std::string temporary = path.string() + ".tmp-XXXXXX";
  FileDescriptor file(::mkostemp(temporary.data(), O_CLOEXEC));
  if (file.Get() < 0) return Failure("create a file beside", path, errno);

  const auto abandon = [&](std::string_view what) {
    // Built before unlink, which could change errno.
    StashFileError error = Failure(what, temporary, errno);
    ::unlink(temporary.c_str());
    return error;
  };
  if (!WriteAll(file.Get(), bytes)) return abandon("write");
  // Flushed before the rename; otherwise a power loss could leave the store's name on incomplete
  // content.
  if (::fsync(file.Get()) != 0) return abandon("flush");
  if (file.Close() != 0) return abandon("close");
  if (::rename(temporary.c_str(), path.c_str()) != 0) {
    StashFileError error = Failure("replace", path, errno);
    ::unlink(temporary.c_str());
    return error;
  }
  SyncFolder(FolderOf(path));
  return std::nullopt;
}

std::filesystem::path StashUtils::CorruptPath(const std::filesystem::path& path, int n) {
  return std::filesystem::path(fmt::format("{}.corrupt-{}", path.string(), n));
}

Result<std::optional<std::filesystem::path>, StashFileError> StashUtils::MoveAside(
    const std::filesystem::path& path) {
  // A file that did not open may only have been written with another pass
  // phrase, so every one is kept: the rename refuses to replace a name taken.
  constexpr int kMaxKept = 10000;
  for (int n = 1; n <= kMaxKept; ++n) {
    const std::filesystem::path aside = CorruptPath(path, n);
    // The test for a taken name and the rename are one step. With corrupt-1 and corrupt-2 present,
    // two EEXIST results lead to corrupt-3.
    if (::renameat2(AT_FDCWD, path.c_str(), AT_FDCWD, aside.c_str(), RENAME_NOREPLACE) == 0) {
      // The next write flushes the folder, and with it this rename.
      return std::optional<std::filesystem::path>(aside);
    }
    // The file is gone: a success with nothing moved, and the caller goes on to write.
    if (errno == ENOENT) return std::optional<std::filesystem::path>();
    if (errno != EEXIST) return Failure("move aside", path, errno);
  }
  return StashFileError{fmt::format("cannot move aside \"{}\": {} damaged copies are kept already",
                                    path.string(), kMaxKept)};
}

int StashUtils::RemoveStaleTemporaries(const std::filesystem::path& path) {
  const std::string prefix = path.filename().string() + ".tmp-";
  std::error_code error;
  int removed = 0;
  for (const auto& entry : std::filesystem::directory_iterator(FolderOf(path), error)) {
    // For "settings.stash" the prefix has 19 characters, so only names of exactly 25 that begin
    // with it go on.
    const std::string name = entry.path().filename().string();
    // mkostemp's suffix: six characters.
    if (name.size() != prefix.size() + 6 || !name.starts_with(prefix)) continue;
    if (!entry.is_regular_file(error)) continue;
    // False with no error means the file was already gone; it is neither counted nor reported.
    if (std::filesystem::remove(entry.path(), error)) {
      ++removed;
    } else if (error) {
      engine::Log::Warningf("[Stash]: cannot remove the stale temporary file \"{}\": {}",
                            entry.path().string(), error.message());
    }
  }
  return removed;
}

// A key already present keeps its value and the new one is dropped; false tells the caller so.
bool StashUtils::AddOrCreate(StashTable& table, std::string_view key, StashValue value) {
  if (table.find(key) != table.end()) return false;
  table.emplace(std::string(key), std::move(value));
  return true;
}

}  // namespace Persistence
