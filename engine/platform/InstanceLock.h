#pragma once
// One running program per data folder: an advisory lock (flock) on a lock
// file in the folder, held for the lock object's life and let go by the
// system when the process ends in any way, a kill included, so a stale file
// never blocks a later start.

#include <filesystem>
#include <string>

namespace engine {

class InstanceLock {
 public:
  enum class State {
    Held,         // this process holds the lock
    HeldByOther,  // another running process holds it
    Unavailable   // the lock file can be neither made nor opened (logged): no lock
  };

  // Takes the lock on `path`, creating the file when missing; an existing
  // file in a folder that cannot be written is opened to read and locked
  // all the same.
  static InstanceLock Acquire(const std::filesystem::path& path);

  ~InstanceLock();
  InstanceLock(InstanceLock&& other) noexcept;
  InstanceLock& operator=(InstanceLock&& other) noexcept;
  InstanceLock(const InstanceLock&) = delete;
  InstanceLock& operator=(const InstanceLock&) = delete;

  State GetState() const { return state_; }

 private:
  InstanceLock(State state, int fd) : state_(state), fd_(fd) {}
  State state_;
  int fd_;
};

}  // namespace engine
