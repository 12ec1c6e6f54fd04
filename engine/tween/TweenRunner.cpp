/*
 * Makes the tweens of a world, steps them once a frame and frees them when they end. Each new
 * tween gets a slot in slots_, its slot index is appended to order_, and the handle given back
 * carries that index with its generation. Killing leaves both entries in place, so the loops here
 * skip tweens that are no longer live. Advance steps the tweens and then calls RemoveEnded, the
 * one place where slots are released and order_ shrinks.
 */
#include "engine/tween/TweenRunner.h"

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/tween/TransformTween.h"

#include <algorithm>

namespace engine {

// self_ holds this runner's address in shared storage, and handles keep only a weak_ptr to it. The
// address stays right because the runner can be neither copied nor moved.
TweenRunner::TweenRunner(std::uint64_t shakeSeed)
    : random_(shakeSeed), self_(std::make_shared<TweenRunner*>(this)) {}

// Handles see the runner go before its tweens do.
TweenRunner::~TweenRunner() {
  self_.reset();
}

// --- Making tweens -----------------------------------------------------------

TweenHandle TweenRunner::Add(std::unique_ptr<Tween> tween, float duration) {
  tween->SetDuration(duration);
  // A slot index can be used again after its tween is removed, so the generation goes into the
  // handle as well; Find needs both to tell an old handle from the slot's present tween.
  const SlotPool<std::unique_ptr<Tween>>::Id id = slots_.Acquire();
  slots_.At(id.index) = std::move(tween);
  order_.push_back(id.index);
  return TweenHandle(self_, id.index, id.generation);
}

// Handing back an empty handle lets callers chain settings onto a refused tween without testing it
// first.
TweenHandle TweenRunner::Refuse(const char* why) {
  Log::Warningf("[TweenRunner]: {}; no tween made", why);
  return {};
}

TweenHandle TweenRunner::TweenOpacity(std::function<float()> getter,
                                      std::function<void(float)> setter, float end,
                                      float duration) {
  // An empty setter has to be caught before it is wrapped: the lambda below would make a non-empty
  // function, To would accept it, and the first write would throw. An empty getter is passed on as
  // it is, and To refuses it.
  if (!setter) return To<float>(std::move(getter), nullptr, end, duration);
  // The end is clamped as well as each write. From 0 to 1.5 the halfway value is then 0.5, not
  // 0.75, and the curve does not reach 1 early and stay flat.
  return To<float>(
      std::move(getter), [setter = std::move(setter)](float v) { setter(Clamp01(v)); },
      Clamp01(end), duration);
}

namespace {
using Channel = TransformTween::Channel;
}  // namespace

TweenHandle TweenRunner::TweenPosition(SceneObject* object, Vec3 end, float duration) {
  // The tween takes the object by reference, so null must be turned away before the dereference.
  // The other transform makers and Shake open with the same guard.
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
    Tween* t = slots_.At(order_[i]).get();
    // An ended tween stays in order_ until the next removal; skipping it keeps it from being
    // killed or counted twice.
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
    const Tween* t = slots_.At(index).get();
    // IsLive alone is not enough, since a tween whose target was destroyed may still count as live
    // until RemoveEnded drops it.
    if (t->IsLive() && t->HasTarget() && t->Target() == handle && t->TargetAlive()) return true;
  }
  return false;
}

int TweenRunner::KillAll(bool complete) {
  int killed = 0;
  // The count is taken up front: if completing the first of three tweens makes a fourth, the loop
  // still stops after three and the fourth survives.
  const std::size_t count = order_.size();
  for (std::size_t i = 0; i < count; ++i) {
    Tween* t = slots_.At(order_[i]).get();
    if (!t->IsLive()) continue;
    t->Kill(complete);
    ++killed;
  }
  return killed;
}

std::size_t TweenRunner::ActiveCount() const {
  std::size_t n = 0;
  for (std::uint32_t index : order_) {
    const Tween* t = slots_.At(index).get();
    if (t->IsLive() && t->TargetAlive()) ++n;
  }
  return n;
}

Tween* TweenRunner::Find(std::uint32_t index, std::uint32_t generation) const {
  const std::unique_ptr<Tween>* tween = slots_.Find(index, generation);
  return tween != nullptr ? tween->get() : nullptr;
}

// --- Frame -----------------------------------------------------------------------

void TweenRunner::Update(World& world) {
  const Time& time = world.GetTime();
  Advance(time.DeltaTime(), time.UnscaledDeltaTime());
}

void TweenRunner::Advance(float gameSeconds, float realSeconds) {
  // Returning here also skips RemoveEnded, which would otherwise shrink order_ and free slots
  // under the outer loop, leaving its count too large.
  if (advancing_) return;  // a callback cannot advance the runner again
  advancing_ = true;
  // Tweens made during the pass join the end of order_ and wait for the
  // next frame; tweens are owned by unique_ptr, so a callback that grows
  // slots_ moves no tween.
  const std::size_t count = order_.size();
  for (std::size_t i = 0; i < count; ++i) {
    Tween* t = slots_.At(order_[i]).get();
    // The clock is chosen anew on each pass, so UseRealTime can switch a running tween. There is
    // no IsLive test here: a tween killed by an earlier callback of this pass still gets this
    // call.
    t->Advance(t->Settings().realTime ? realSeconds : gameSeconds);
  }
  advancing_ = false;
  RemoveEnded();
}

void TweenRunner::RemoveEnded() {
  // Watchers first (a woken routine may make tweens, which join the end of
  // order_ and are not looked at here), then the slots.
  const std::size_t count = order_.size();
  for (std::size_t i = 0; i < count; ++i) {
    Tween* t = slots_.At(order_[i]).get();
    if (t->HasWatchers() && !(t->IsLive() && t->TargetAlive())) t->NotifyEnded();
  }
  // The predicate must not add to order_ while erase_if walks it, which is why routines are woken
  // in the loop above. Creation order survives: {3, 0, 5} with slot 0 ended becomes {3, 5}, and a
  // new tween reusing slot 0 goes to the end.
  std::erase_if(order_, [this](std::uint32_t index) {
    const Tween* t = slots_.At(index).get();
    if (t->IsLive() && t->TargetAlive()) return false;
    slots_.Release(index);
    return true;
  });
}

TweenRunner& Tweens(World& world) {
  // Looking first keeps it to one runner per world. One added here has the default shake seed.
  if (auto* runner = world.GetService<TweenRunner>()) return *runner;
  return world.AddService(std::make_unique<TweenRunner>());
}

}  // namespace engine
