#pragma once
// Base of a manager component created on first use.
//
// Two reads, so each caller says which it means:
// - FindInstance() (find only): the recorded instance while it lives, else
//   the first active T in the loaded scenes (then recorded); never creates
//   one, never warns: null when there is none or the app has quit.
// - Instance() (find or create): the recorded instance while it lives. When none is recorded, or
// the recorded one has been destroyed (a scene reload took a scene-placed
// manager with it), the read looks for an active T in the loaded scenes and
// creates one only when none is found: an object named after T followed by
// " (singleton)", which survives scene loads. Once the app has quit (the
// world's quitting state, so a new world starts afresh),
// reads log "[Singleton] Instance 'T' already destroyed. Returning null." and
// yield null: callers must tolerate that during shutdown.
//
// The search on a destroyed record (rather than keeping the first answer for
// good) is what keeps a scene-placed manager reachable after a reload, and no
// dangling reference is ever returned.

#include "engine/core/TypeName.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"

#include <string>

namespace Veldmark::Core {

template <typename T>
class SingletonBehaviour : public engine::Component {
 public:
  static T* Instance() {
    engine::World* world = engine::World::Current();
    if (world == nullptr || world->IsQuitting()) {
      engine::Log::Warningf("[Singleton] Instance '{}' already destroyed. Returning null.",
                            engine::TypeNameOf<T>());
      return nullptr;
    }
    if (T* recorded = instance_.Get()) return recorded;
    T* found = world->FindFirstObjectOfType<T>();
    if (found == nullptr) {
      engine::SceneObject* object =
          world->CreateObject(std::string(engine::TypeNameOf<T>()) + " (singleton)");
      world->MarkSurvivesSceneLoads(*object);
      found = object->AddComponent<T>();
    }
    instance_ = found;
    return found;
  }

  static T* FindInstance() {
    if (T* recorded = instance_.Get()) return recorded;
    engine::World* world = engine::World::Current();
    if (world == nullptr || world->IsQuitting()) return nullptr;
    T* found = world->FindFirstObjectOfType<T>();
    if (found != nullptr) instance_ = found;
    return found;
  }

  // True while an instance is recorded and alive.
  static bool HasInstance() { return static_cast<bool>(instance_); }

 private:
  static inline engine::Ref<T> instance_{};
};

}  // namespace Veldmark::Core
