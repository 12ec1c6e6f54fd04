#include "engine/core/MainThreadQueue.h"

#include <exception>

#include "engine/core/GuardedCall.h"
#include "engine/log/Log.h"

namespace engine {

void MainThreadQueue::Post(Action action) {
  if (!action) return;
  std::lock_guard lock(mutex_);
  pending_.push_back(std::move(action));
}

std::size_t MainThreadQueue::Drain() {
  std::vector<Action> ready;
  {
    std::lock_guard lock(mutex_);
    ready.swap(pending_);
  }
  for (Action& action : ready) {
    // A failing result handler is reported and the frame goes on.
    GuardedCall("MainThreadQueue", "action", action);
  }
  return ready.size();
}

std::size_t MainThreadQueue::Pending() const {
  std::lock_guard lock(mutex_);
  return pending_.size();
}

}  // namespace engine
