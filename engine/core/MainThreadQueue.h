#pragma once
// Delivers the results of work done on other threads (file writes, web
// requests, outside services) to the main thread, inside the frame.
//
// Any thread may Post; only the main thread calls Drain, once a frame, and
// every posted action runs there in the order it was posted. An action posted
// while Drain runs waits for the next frame, so a chain of posts cannot stall
// a frame.

#include <functional>
#include <mutex>
#include <vector>

namespace engine {

class MainThreadQueue {
 public:
  using Action = std::function<void()>;

  // Thread-safe.
  void Post(Action action);

  // Main thread only. Runs what was posted before the call; returns how many ran.
  std::size_t Drain();

  // Thread-safe. Number of actions waiting.
  std::size_t Pending() const;

 private:
  mutable std::mutex mutex_;
  std::vector<Action> pending_;
};

}  // namespace engine
