/*
 * Takes an exclusive flock without waiting and ties it to an object that owns the descriptor; fd_
 * is -1 unless that object holds the lock.
 */
#include "engine/platform/InstanceLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

#include "engine/log/Log.h"

namespace engine {

InstanceLock InstanceLock::Acquire(const std::filesystem::path& path) {
  // O_CLOEXEC keeps the descriptor out of programs started later; a copy there would keep the lock
  // after this process ended.
  int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  if (fd < 0) fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    Log::Warningf("[InstanceLock]: cannot open {}: {}; another instance would not be noticed",
                  path.string(), std::strerror(errno));
    return InstanceLock(State::Unavailable, -1);
  }
  while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    if (errno == EINTR) continue;
    // Saved before close, which may overwrite errno.
    const int error = errno;
    ::close(fd);
    if (error == EWOULDBLOCK) return InstanceLock(State::HeldByOther, -1);
    Log::Warningf("[InstanceLock]: cannot lock {}: {}; another instance would not be noticed",
                  path.string(), std::strerror(error));
    return InstanceLock(State::Unavailable, -1);
  }
  return InstanceLock(State::Held, fd);
}

InstanceLock::~InstanceLock() {
  if (fd_ >= 0) ::close(fd_);  // closing the descriptor lets the lock go
}

InstanceLock::InstanceLock(InstanceLock&& other) noexcept
    : state_(other.state_), fd_(std::exchange(other.fd_, -1)) {}

InstanceLock& InstanceLock::operator=(InstanceLock&& other) noexcept {
  if (this != &other) {
    // The lock held so far is let go before the other's is taken over. Without the self check this
    // would close the very descriptor being kept.
    if (fd_ >= 0) ::close(fd_);
    state_ = other.state_;
    fd_ = std::exchange(other.fd_, -1);
  }
  return *this;
}

}  // namespace engine
