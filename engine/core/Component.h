#pragma once
// A component: behaviour attached to a scene object. The object owns it;
// everyone else refers to it through Ref<T>.
//
// Lifecycle, in the order the hooks run (each call within one phase runs in
// the components' creation order):
//   OnCreated        once; when added to an active object, else at the
//                    object's first activation
//   OnEnabled        each time it becomes enabled on an active object
//   OnStarted        once, before its first EachPhysicsStep or EachFrame
//   EachPhysicsStep  every fixed physics step (none while the time scale is 0)
//   EachFrame        every frame
//   AfterFrame       every frame, after every EachFrame, routines and engine
//                    services (animation, tweens, navigation)
//   OnInterfacePass  every frame, after AfterFrame
//   OnDisabled       when disabled, deactivated, or destroyed
//   OnDestroyed      at the end of the frame in which it was destroyed (only
//                    if OnCreated ran)
//   OnAppPaused(bool), OnFocus(bool), OnAppQuitting: application lifecycle,
//                    sent to every component of an active object.
//   OnTriggerEntered, OnTriggerLeft, OnCollisionEntered: from the physics
//                    world, after its step, to the components of both objects.
// Components added while the game runs start before their first frame like
// the others. A disabled component, or one on an inactive object, gets no
// per-step calls.

#include "engine/core/Callback.h"
#include "engine/core/Handle.h"
#include "engine/routines/Routine.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Collider;
class SceneObject;
class Transform;
class World;
struct Collision;

// Waits `seconds` of real time, then calls `callback` if it is set.
Routine AfterRealSeconds(float seconds, Callback<> callback);

class Component : public EngineObject {
 public:
  Component() = default;
  ~Component() override;

  SceneObject& Object() const { return *object_; }
  Transform& GetTransform() const;
  World& GetWorld() const;

  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  // Enabled, on an active object, and not destroyed.
  bool IsActiveAndEnabled() const;

  // The type's name without namespaces ("GameManager").
  std::string_view TypeName() const;
  // "ObjectName (TypeName)": the component's display text in log lines.
  std::string DisplayName() const;

  // Starts a timed routine that belongs to this component. Refused (empty
  // handle, warning) when the object is inactive or destroyed.
  RoutineHandle StartRoutine(Routine routine);
  void StopRoutine(RoutineHandle routine);
  void StopAllRoutines();
  // After `seconds` of real time (unaffected by pause and slow motion), calls
  // `callback` if it is set: a routine of this component (AfterRealSeconds),
  // so it ends with the component, or by its handle.
  RoutineHandle CallAfterRealSeconds(float seconds, Callback<> callback);

  template <typename T>
  T* GetComponent() const;

 protected:
  virtual void OnCreated() {}
  virtual void OnEnabled() {}
  virtual void OnStarted() {}
  virtual void EachPhysicsStep() {}
  virtual void EachFrame() {}
  virtual void AfterFrame() {}
  virtual void OnInterfacePass() {}
  virtual void OnDisabled() {}
  virtual void OnDestroyed() {}
  virtual void OnAppPaused(bool paused) { (void)paused; }
  virtual void OnFocus(bool focused) { (void)focused; }
  virtual void OnAppQuitting() {}
  virtual void OnTriggerEntered(Collider& other) { (void)other; }
  virtual void OnTriggerLeft(Collider& other) { (void)other; }
  virtual void OnCollisionEntered(const Collision& collision) { (void)collision; }

 private:
  friend class SceneObject;
  friend class World;
  friend class PhysicsWorld;  // delivers the trigger and collision hooks

  SceneObject* object_ = nullptr;
  bool enabled_ = true;
  bool created_ = false;
  bool started_ = false;
  bool enabledCalled_ = false;  // OnEnabled ran without a matching OnDisabled
  bool destroyed_ = false;
  bool freed_ = false;  // being freed at the end of this frame
  std::uint64_t creationOrder_ = 0;
  std::vector<RoutineHandle> routines_;
};

}  // namespace engine

#include "engine/core/SceneObject.h"

template <typename T>
T* engine::Component::GetComponent() const {
  return object_->GetComponent<T>();
}
