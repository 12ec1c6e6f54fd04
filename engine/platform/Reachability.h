#pragma once
// Network reachability read from the system's network interfaces: reachable
// while some interface other than loopback is up, running and holds an
// address that is not link-local.
//
// The interfaces are probed once when the object is made and then on a
// worker thread every poll interval, so Current() only reads the last answer.
// The worker is stopped and joined when the object is destroyed.

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

#include "engine/platform/IReachability.h"

struct ifaddrs;

namespace engine {

class Reachability final : public IReachability {
 public:
  // Answers whether the network looks reachable. Runs on the worker thread
  // (and once on the constructing thread).
  using Probe = std::function<bool()>;

  explicit Reachability(std::chrono::milliseconds pollInterval = std::chrono::seconds(1),
                        Probe probe = ProbeInterfaces);
  ~Reachability() override;
  Reachability(const Reachability&) = delete;
  Reachability& operator=(const Reachability&) = delete;

  // Reads the interface list with getifaddrs; false when it cannot be read.
  static bool ProbeInterfaces();
  // The rule ProbeInterfaces applies to the list getifaddrs returns.
  static bool HasUsableInterface(const ifaddrs* list);

 protected:
  NetworkReachability Sensed() const override;

 private:
  void Run();

  const std::chrono::milliseconds pollInterval_;
  const Probe probe_;
  std::atomic<bool> reachable_;
  std::mutex mutex_;
  std::condition_variable wake_;
  bool stopping_ = false;
  std::thread worker_;
};

}  // namespace engine
