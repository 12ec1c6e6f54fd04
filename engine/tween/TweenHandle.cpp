/*
 * Passes each call on a handle to its tween, if that tween can still be reached. Every call goes
 * through Get, which looks the tween up afresh, so no Tween pointer is kept from one call to the
 * next. The setters return the handle whether or not a tween was found, so a chain runs on
 * harmlessly after its tween has ended.
 */
#include "engine/tween/TweenHandle.h"

#include "engine/tween/Tween.h"
#include "engine/tween/TweenRunner.h"

namespace engine {

Tween* TweenHandle::Get() const {
  const std::shared_ptr<TweenRunner*> runner = runner_.lock();
  if (!runner) return nullptr;
  Tween* tween = (*runner)->Find(index_, generation_);
  // An ended tween can sit in its slot until the runner's next clean-up, so a matching generation
  // does not yet prove it live.
  return tween != nullptr && tween->IsLive() && tween->TargetAlive() ? tween : nullptr;
}

bool TweenHandle::IsActive() const {
  return Get() != nullptr;
}

TweenHandle& TweenHandle::SetEase(Ease ease) {
  if (Tween* t = Get()) t->Settings().ease = ease;
  return *this;
}

TweenHandle& TweenHandle::SetDelay(float seconds) {
  if (Tween* t = Get()) t->SetDelay(seconds);
  return *this;
}

TweenHandle& TweenHandle::SetLoops(int count, LoopType type) {
  if (Tween* t = Get()) t->SetLoops(count, type);
  return *this;
}

TweenHandle& TweenHandle::UseRealTime(bool realTime) {
  if (Tween* t = Get()) t->Settings().realTime = realTime;
  return *this;
}

TweenHandle& TweenHandle::SetTarget(const EngineObject* target) {
  if (Tween* t = Get()) t->SetTarget(target);
  return *this;
}

TweenHandle& TweenHandle::OnStart(Callback<> callback) {
  if (Tween* t = Get()) t->SetOnStart(std::move(callback));
  return *this;
}

TweenHandle& TweenHandle::OnUpdate(Callback<> callback) {
  if (Tween* t = Get()) t->SetOnUpdate(std::move(callback));
  return *this;
}

TweenHandle& TweenHandle::OnComplete(Callback<> callback) {
  if (Tween* t = Get()) t->SetOnComplete(std::move(callback));
  return *this;
}

void TweenHandle::Kill(bool complete) {
  if (Tween* t = Get()) t->Kill(complete);
}

}  // namespace engine
