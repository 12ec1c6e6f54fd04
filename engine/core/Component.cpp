/*
 * Switches a component on and off and starts and stops its timed routines, reaching the world
 * through the owning object. Routines run in the world's scheduler under this component's handle,
 * and routines_ keeps their handles so that all can be stopped together. The enabled flag is
 * separate from the object's active state; both must hold for the component to be active.
 */
#include "engine/core/Component.h"

#include "engine/core/World.h"
#include "engine/log/Log.h"

#include "engine/core/TypeName.h"

namespace engine {

Component::~Component() = default;

Transform& Component::GetTransform() const { return object_->GetTransform(); }
World& Component::GetWorld() const { return object_->GetWorld(); }

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled || destroyed_) return;
  enabled_ = enabled;
  // On an inactive object only the flag changes; the world is not told.
  if (!object_->ActiveInHierarchy()) return;
  if (enabled) {
    object_->GetWorld().Activate(*this);
  } else {
    object_->GetWorld().Deactivate(*this);
  }
}

bool Component::IsActiveAndEnabled() const {
  return enabled_ && !destroyed_ && object_->ActiveInHierarchy();
}

std::string_view Component::TypeName() const { return TypeNameOf(typeid(*this)); }

std::string Component::DisplayName() const {
  return fmt::format("{} ({})", object_ != nullptr ? object_->Name() : "", TypeName());
}

Routine AfterRealSeconds(float seconds, Callback<> callback) {
  // The callback is a by-value parameter, so the coroutine keeps its own copy through the wait;
  // Invoke then skips an unset or dead one.
  co_await WaitRealSeconds{seconds};
  callback.Invoke();
}

RoutineHandle Component::CallAfterRealSeconds(float seconds, Callback<> callback) {
  return StartRoutine(AfterRealSeconds(seconds, std::move(callback)));
}

RoutineHandle Component::StartRoutine(Routine routine) {
  if (!routine) return {};
  if (destroyed_ || !object_->ActiveInHierarchy()) {
    Log::Warningf("[{}]: cannot start a routine on an inactive or destroyed object",
                  DisplayName());
    return {};
  }
  Scheduler& scheduler = GetWorld().GetScheduler();
  // Forget routines that have ended, so the list stays short.
  std::erase_if(routines_, [&](RoutineHandle r) { return !scheduler.IsRunning(r); });
  RoutineHandle handle = scheduler.Start(std::move(routine), GetHandle());
  if (handle) routines_.push_back(handle);
  return handle;
}

void Component::StopRoutine(RoutineHandle routine) {
  if (object_ == nullptr) return;
  GetWorld().GetScheduler().Stop(routine);
}

void Component::StopAllRoutines() {
  if (object_ == nullptr) return;
  Scheduler& scheduler = GetWorld().GetScheduler();
  // Taking the list out first keeps this loop valid if stopping a routine leads back into this
  // component and changes routines_.
  std::vector<RoutineHandle> routines = std::move(routines_);
  routines_.clear();
  for (RoutineHandle r : routines) scheduler.Stop(r);
}

}  // namespace engine
