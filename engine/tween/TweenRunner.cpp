#include "engine/tween/TweenRunner.h"

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/tween/TransformTween.h"

#include <algorithm>

namespace engine {

TweenRunner::TweenRunner(std::uint64_t shakeSeed)
    : slots_(1), random_(shakeSeed), self_(std::make_shared<TweenRunner*>(this)) {}

// Handles see the runner go before its tweens do.
TweenRunner::~TweenRunner() {
  self_.reset();
}

// --- Making tweens -----------------------------------------------------------

TweenHandle TweenRunner::Add(std::unique_ptr<Tween> tween, float duration) {
  tween->SetDuration(duration);
  std::uint32_t index;
  if (!free_.empty()) {
    index = free_.back();
    free_.pop_back();
  } else {
    index = static_cast<std::uint32_t>(slots_.size());
    slots_.emplace_back();
  }
  Slot& slot = slots_[index];
  slot.tween = std::move(tween);
  order_.push_back(index);
  return TweenHandle(self_, index, slot.generation);
}

TweenHandle TweenRunner::Refuse(const char* why) {
  Log::Warningf("[TweenRunner]: {}; no tween made", why);
  return {};
}

TweenHandle TweenRunner::TweenOpacity(std::function<float()> getter,
                                      std::function<void(float)> setter, float end,
                                      float duration) {
  if (!setter) return To<float>(std::move(getter), nullptr, end, duration);
  return To<float>(
      std::move(getter), [setter = std::move(setter)](float v) { setter(Clamp01(v)); },
      Clamp01(end), duration);
}

namespace {
using Channel = TransformTween::Channel;
}  // namespace

TweenHandle TweenRunner::TweenPosition(SceneObject* object, Vec3 end, float duration) {
  if (object == nullptr) return Refuse("a position tween needs an object");
  return Add(std::make_unique<TransformTween>(*object, Channel::Position, end), duration);
}

TweenHandle TweenRunner::TweenLocalPosition(SceneObject* object, Vec3 end, float duration) {
  if (object == nullptr) return Refuse("a position tween needs an object");
  return Add(std::make_unique<TransformTween>(*object, Channel::LocalPosition, end), duration);
}

TweenHandle TweenRunner::TweenScale(SceneObject* object, Vec3 end, float duration) {
  if (object == nullptr) return Refuse("a scale tween needs an object");
  return Add(std::make_unique<TransformTween>(*object, Channel::LocalScale, end), duration);
}

TweenHandle TweenRunner::TweenScale(SceneObject* object, float end, float duration) {
  return TweenScale(object, Vec3{end, end, end}, duration);
}

TweenHandle TweenRunner::TweenRotation(SceneObject* object, Quat end, float duration) {
  if (object == nullptr) return Refuse("a rotation tween needs an object");
  return Add(std::make_unique<TransformTween>(*object, Channel::Rotation, end), duration);
}

TweenHandle TweenRunner::TweenLocalRotation(SceneObject* object, Quat end, float duration) {
  if (object == nullptr) return Refuse("a rotation tween needs an object");
  return Add(std::make_unique<TransformTween>(*object, Channel::LocalRotation, end), duration);
}

TweenHandle TweenRunner::Shake(SceneObject* object, ShakeTween::Channel channel,
                               const ShakeSettings& settings, float duration) {
  if (object == nullptr) return Refuse("a shake needs an object");
  return Add(std::make_unique<ShakeTween>(*object, channel, duration, settings, random_), duration);
}

TweenHandle TweenRunner::ShakePosition(SceneObject* object, const ShakeSettings& settings,
                                       float duration) {
  return Shake(object, ShakeTween::Channel::LocalPosition, settings, duration);
}

TweenHandle TweenRunner::ShakeRotation(SceneObject* object, const ShakeSettings& settings,
                                       float duration) {
  return Shake(object, ShakeTween::Channel::LocalRotation, settings, duration);
}

TweenHandle TweenRunner::ShakePosition(SceneObject* object, float strength, float duration,
                                       int vibrato) {
  return ShakePosition(object, {.strength = {strength, strength, strength}, .vibrato = vibrato},
                       duration);
}

TweenHandle TweenRunner::ShakeRotation(SceneObject* object, float strength, float duration,
                                       int vibrato) {
  return ShakeRotation(object, {.strength = {strength, strength, strength}, .vibrato = vibrato},
                       duration);
}

// --- By target -----------------------------------------------------------------

int TweenRunner::KillByTarget(const EngineObject* target, bool complete) {
  if (target == nullptr) return 0;
  const Handle handle = target->GetHandle();
  int killed = 0;
  // By index: a completion callback may make tweens (they are not killed).
  const std::size_t count = order_.size();
  for (std::size_t i = 0; i < count; ++i) {
    Tween* t = slots_[order_[i]].tween.get();
    if (!t->IsLive() || !t->HasTarget() || t->Target() != handle) continue;
    t->Kill(complete);
    ++killed;
  }
  return killed;
}

bool TweenRunner::IsTweening(const EngineObject* target) const {
  if (target == nullptr) return false;
  const Handle handle = target->GetHandle();
  for (std::uint32_t index : order_) {
    const Tween* t = slots_[index].tween.get();
    if (t->IsLive() && t->HasTarget() && t->Target() == handle && t->TargetAlive()) return true;
  }
  return false;
}

int TweenRunner::KillAll(bool complete) {
  int killed = 0;
  const std::size_t count = order_.size();
  for (std::size_t i = 0; i < count; ++i) {
    Tween* t = slots_[order_[i]].tween.get();
    if (!t->IsLive()) continue;
    t->Kill(complete);
    ++killed;
  }
  return killed;
}

std::size_t TweenRunner::ActiveCount() const {
  std::size_t n = 0;
  for (std::uint32_t index : order_) {
    const Tween* t = slots_[index].tween.get();
    if (t->IsLive() && t->TargetAlive()) ++n;
  }
  return n;
}

Tween* TweenRunner::Find(std::uint32_t index, std::uint32_t generation) const {
  if (index == 0 || index >= slots_.size()) return nullptr;
  const Slot& slot = slots_[index];
  return slot.generation == generation ? slot.tween.get() : nullptr;
}

// --- Frame -----------------------------------------------------------------------

void TweenRunner::Update(World& world) {
  const Time& time = world.GetTime();
  Advance(time.DeltaTime(), time.UnscaledDeltaTime());
}

void TweenRunner::Advance(float gameSeconds, float realSeconds) {
  if (advancing_) return;  // a callback cannot advance the runner again
  advancing_ = true;
  // Tweens made during the pass join the end of order_ and wait for the
  // next frame; tweens are owned by unique_ptr, so a callback that grows
  // slots_ moves no tween.
  const std::size_t count = order_.size();
  for (std::size_t i = 0; i < count; ++i) {
    Tween* t = slots_[order_[i]].tween.get();
    t->Advance(t->Settings().realTime ? realSeconds : gameSeconds);
  }
  advancing_ = false;
  RemoveEnded();
}

void TweenRunner::RemoveEnded() {
  // Watchers first (a woken routine may make tweens), then the slots.
  const std::vector<std::uint32_t> inUse = order_;
  for (std::uint32_t index : inUse) {
    Tween* t = slots_[index].tween.get();
    if (t != nullptr && !(t->IsLive() && t->TargetAlive())) t->NotifyEnded();
  }
  std::erase_if(order_, [this](std::uint32_t index) {
    Slot& slot = slots_[index];
    if (slot.tween->IsLive() && slot.tween->TargetAlive()) return false;
    slot.tween.reset();
    ++slot.generation;
    free_.push_back(index);
    return true;
  });
}

TweenRunner& Tweens(World& world) {
  if (auto* runner = world.GetService<TweenRunner>()) return *runner;
  return world.AddService(std::make_unique<TweenRunner>());
}

}  // namespace engine
