#include "engine/tween/Tween.h"

#include "engine/core/Component.h"
#include "engine/core/GuardedCall.h"
#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <exception>

namespace engine {
namespace {

// Runs a getter, setter or callback written outside the engine; a failure
// is logged and reported as false so the tween can decide what to do. The
// description is built only for the log line: this runs for every tween
// every frame.
template <typename Describe, typename Fn>
bool Guarded(Describe&& what, const char* step, Fn&& fn) {
  return GuardedCall("TweenRunner", [&] { return std::string(step) + " of " + what(); },
                     std::forward<Fn>(fn));
}

// Whether a loop index (a whole number held in a double) is even.
bool IsEven(double loop) {
  return static_cast<std::int64_t>(loop) % 2 == 0;
}

}  // namespace

void Tween::SetDuration(float seconds) {
  if (!std::isfinite(seconds) || seconds < 0.0f) {
    Log::Warningf("[TweenRunner]: duration {} of {} is not valid; using 0", seconds, Describe());
    seconds = 0.0f;
  }
  settings_.duration = seconds;
}

void Tween::SetDelay(float seconds) {
  // Once started, the delay is history: changing it would shift the curve.
  if (state_ != State::Waiting) return;
  if (!std::isfinite(seconds) || seconds < 0.0f) {
    Log::Warningf("[TweenRunner]: delay {} of {} is not valid; using 0", seconds, Describe());
    seconds = 0.0f;
  }
  settings_.delay = seconds;
}

void Tween::SetLoops(int count, LoopType type) {
  if (count < kInfiniteLoops) {
    Log::Warningf("[TweenRunner]: loop count {} of {} is not valid; playing once", count,
                  Describe());
    count = 1;
  }
  settings_.loops = count == 0 ? 1 : count;
  settings_.loopType = type;
}

void Tween::SetTarget(const EngineObject* target) {
  hasTarget_ = target != nullptr;
  target_ = hasTarget_ ? target->GetHandle() : Handle{};
}

bool Tween::TargetAlive() const {
  return !hasTarget_ || ObjectTable::Find(target_) != nullptr;
}

std::string Tween::TargetName() const {
  EngineObject* object = hasTarget_ ? ObjectTable::Find(target_) : nullptr;
  if (auto* o = dynamic_cast<SceneObject*>(object)) return o->Name();
  if (auto* c = dynamic_cast<Component*>(object)) return c->DisplayName();
  return hasTarget_ ? "a destroyed object" : "a tween";
}

void Tween::Advance(double seconds) {
  AdvanceBy(seconds);
  if (!IsLive()) NotifyEnded();
}

void Tween::Kill(bool complete) {
  KillNow(complete);
  if (!IsLive()) NotifyEnded();
}

void Tween::WatchStart(Watcher watcher) {
  Callbacks().startWatchers.push_back(std::move(watcher));
}

void Tween::WatchEnd(Watcher watcher) {
  Callbacks().endWatchers.push_back(std::move(watcher));
}

void Tween::NotifyEnded() {
  if (!callbacks_) return;
  std::vector<Watcher> started = std::move(callbacks_->startWatchers);
  std::vector<Watcher> ended = std::move(callbacks_->endWatchers);
  callbacks_->startWatchers.clear();
  callbacks_->endWatchers.clear();
  const bool completed = state_ == State::Completed;
  for (const Watcher& w : started) w(false);
  for (const Watcher& w : ended) w(completed);
}

void Tween::AdvanceBy(double seconds) {
  if (!IsLive()) return;
  if (!TargetAlive()) {
    state_ = State::Killed;
    return;
  }
  elapsed_ += seconds;
  if (state_ == State::Waiting) {
    if (elapsed_ < settings_.delay) return;
    if (!Start()) return;
  }
  Step();
}

void Tween::KillNow(bool complete) {
  if (!IsLive()) return;
  if (!complete || !TargetAlive()) {
    state_ = State::Killed;
    return;
  }
  if (state_ == State::Waiting && !Start()) return;
  Finish();
}

bool Tween::Start() {
  state_ = State::Running;
  if (!Guarded([this] { return Describe(); }, "reading the start value", [this] { Capture(); })) {
    state_ = State::Killed;
    return false;
  }
  Raise(&CallbackSet::onStart, "OnStart");
  if (!TargetAlive()) state_ = State::Killed;
  if (IsLive() && callbacks_ && !callbacks_->startWatchers.empty()) {
    std::vector<Watcher> started = std::move(callbacks_->startWatchers);
    callbacks_->startWatchers.clear();
    for (const Watcher& w : started) w(true);
  }
  return IsLive();
}

double Tween::LoopIndex() const {
  const double duration = settings_.duration;
  if (duration <= 0.0) return 0.0;
  const double active = std::max(0.0, elapsed_ - double{settings_.delay});
  return std::floor(active / duration);
}

void Tween::Step() {
  const double duration = settings_.duration;
  const int loops = settings_.loops;
  const double active = elapsed_ - double{settings_.delay};
  // A tween without length cannot loop: it ends at its first update.
  if (duration <= 0.0 || (loops != kInfiniteLoops && active >= duration * loops)) {
    Finish();
    return;
  }
  const double loop = std::floor(active / duration);
  const auto local = static_cast<float>((active - loop * duration) / duration);
  const bool forward = settings_.loopType == LoopType::Restart || IsEven(loop);
  if (!Write(Evaluate(settings_.ease, forward ? local : 1.0f - local))) return;
  Raise(&CallbackSet::onUpdate, "OnUpdate");
}

void Tween::Finish() {
  // The last loop's direction decides where a yoyo ends; on infinite loops,
  // the current loop's.
  double last = LoopIndex();
  if (settings_.loops != kInfiniteLoops) last = settings_.loops - 1;
  const bool forward = settings_.loopType == LoopType::Restart || IsEven(last);
  if (!Write(forward ? 1.0f : 0.0f)) return;
  Raise(&CallbackSet::onUpdate, "OnUpdate");
  if (!IsLive()) return;  // killed or completed inside OnUpdate
  if (!TargetAlive()) {
    state_ = State::Killed;
    return;
  }
  state_ = State::Completed;
  Raise(&CallbackSet::onComplete, "OnComplete");
}

bool Tween::Write(float progress) {
  if (!TargetAlive()) {
    state_ = State::Killed;
    return false;
  }
  if (!Guarded([this] { return Describe(); }, "writing the value", [&] { Apply(progress); })) {
    state_ = State::Killed;
    return false;
  }
  return true;
}

Tween::CallbackSet& Tween::Callbacks() {
  if (!callbacks_) callbacks_ = std::make_unique<CallbackSet>();
  return *callbacks_;
}

void Tween::Raise(Callback<> CallbackSet::*which, const char* name) {
  if (!callbacks_ || !((*callbacks_).*which)) return;
  // A copy, so that the callback may replace itself while it runs.
  const Callback<> call = (*callbacks_).*which;
  Guarded([this] { return Describe(); }, name, [&] { call.Invoke(); });
}

}  // namespace engine
