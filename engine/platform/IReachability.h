#pragma once
// Whether the network can be reached, as the game's connectivity check sees
// it, with a switch that forces "offline" (the app's `--offline`, and tests).
//
// Main thread only. Current() never blocks: implementations that need slow
// work do it elsewhere and report the last answer.

namespace engine {

enum class NetworkReachability { NotReachable, Reachable };

class IReachability {
 public:
  virtual ~IReachability() = default;

  // NotReachable while forced offline; otherwise what the implementation senses.
  NetworkReachability Current() const {
    return forcedOffline_ ? NetworkReachability::NotReachable : Sensed();
  }

  void SetForcedOffline(bool offline) { forcedOffline_ = offline; }
  bool ForcedOffline() const { return forcedOffline_; }

 protected:
  // The last sensed state; must return at once.
  virtual NetworkReachability Sensed() const = 0;

 private:
  bool forcedOffline_ = false;
};

}  // namespace engine
