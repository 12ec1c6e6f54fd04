#pragma once
// Reachability set by hand: tests and the headless bot switch it to walk the
// game through losing and regaining the network.

#include "engine/platform/IReachability.h"

namespace engine {

class FakeReachability final : public IReachability {
 public:
  explicit FakeReachability(NetworkReachability initial = NetworkReachability::Reachable)
      : sensed_(initial) {}

  // What Current() reports from now on while not forced offline.
  void Set(NetworkReachability sensed) { sensed_ = sensed; }

 protected:
  NetworkReachability Sensed() const override { return sensed_; }

 private:
  NetworkReachability sensed_;
};

}  // namespace engine
