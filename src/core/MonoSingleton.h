#pragma once
// Base of a manager component that exists once and is found or created on
// the first read of Instance().
//
// FindInstance() (find only): the recorded instance while it lives, else the
// first active T in the loaded scenes (then recorded); never creates one.
// Instance() (find or create): when no instance is recorded (or the recorded one was
// destroyed), records the first active T in the loaded scenes or, when there
// is none, creates an object named after T ("AppManager") that survives scene
// loads and adds a T to it. Destroying any T destroys the recorded instance
// too and clears the record, so the next read finds or creates a new one.
//
// Derived kinds use OnSingletonDestroyed for their own tear-down.

#include "engine/core/TypeName.h"
#include "engine/core/World.h"

#include <string>

namespace Veldmark::Core {

template <typename T>
class MonoSingleton : public engine::Component {
 public:
  static T* Instance() {
    engine::World* world = engine::World::Current();
    if (world == nullptr) return nullptr;
    if (!isCreated_ || !instance_) {
      T* found = world->FindFirstObjectOfType<T>();
      if (found == nullptr) {
        engine::SceneObject* object = world->CreateObject(std::string(engine::TypeNameOf<T>()));
        world->MarkSurvivesSceneLoads(*object);
        found = object->AddComponent<T>();
      }
      instance_ = found;
      isCreated_ = true;
    }
    return instance_.Get();
  }

  static T* FindInstance() {
    if (isCreated_ && instance_) return instance_.Get();
    engine::World* world = engine::World::Current();
    if (world == nullptr) return nullptr;
    T* found = world->FindFirstObjectOfType<T>();
    if (found != nullptr) {
      instance_ = found;
      isCreated_ = true;
    }
    return found;
  }

  // Whether an instance was found or created and not destroyed since.
  static bool IsCreated() { return isCreated_ && static_cast<bool>(instance_); }

 protected:
  void OnDestroyed() final {
    if (T* recorded = instance_.Get(); recorded != nullptr && recorded != this) {
      recorded->GetWorld().Destroy(&recorded->Object());
    }
    instance_.Reset();
    isCreated_ = false;
    OnSingletonDestroyed();
  }
  virtual void OnSingletonDestroyed() {}

 private:
  static inline engine::Ref<T> instance_{};
  static inline bool isCreated_ = false;
};

}  // namespace Veldmark::Core
