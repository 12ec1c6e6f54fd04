#pragma once
// The world: every loaded scene, their objects and components, the clocks,
// the routine scheduler, the main-thread queue, the engine's random generator
// and the engine services, and the frame loop that drives them all.
//
// One frame (StepFrame):
//   1. clocks: real frame time from the clock (capped at MaxFrameDelta), game
//      frame time = real × time scale; services' BeginFrame (input, events)
//   2. the main-thread queue
//   3. physics steps while the accumulator holds one (none at time scale 0,
//      at most MaxPhysicsStepsPerFrame): pending OnStarted, EachPhysicsStep,
//      routines waiting for a physics step, services' PhysicsStep. At time
//      scale 0 the routines waiting for a step still resume once.
//   4. pending OnStarted, then EachFrame
//   5. routines whose waits are due
//   6. services' Update (tweens, animation, navigation)
//   7. AfterFrame, then OnInterfacePass
//   8. delayed destroys that are due; destroyed objects are freed
//      (OnDestroyed); services' EndFrame; frame count + 1
// Drawing, in the windowed game, happens after StepFrame returns.
//
// The newest world is the current one (World::Current), which is how the
// game's singletons find the scene. Main thread only.

#include "engine/core/Component.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/WorldService.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/random/Random.h"
#include "engine/core/Scheduler.h"
#include "engine/time/Clock.h"
#include "engine/time/Time.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class World {
 public:
  // A world on the given clock (a virtual clock when null), with the engine
  // generator seeded by `seed`. It starts with one empty active scene named
  // "Main".
  explicit World(std::unique_ptr<Clock> clock = nullptr, std::uint64_t seed = 1);
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  // The current world, or nullptr when none exists.
  static World* Current();

  Time& GetTime() { return time_; }
  const Time& GetTime() const { return time_; }
  Clock& GetClock() { return *clock_; }
  Scheduler& GetScheduler() { return scheduler_; }
  MainThreadQueue& GetMainThreadQueue() { return mainThreadQueue_; }
  Random& GetRandom() { return random_; }

  // --- Scenes -------------------------------------------------------------
  // A new, empty loaded scene; the active one too when makeActive.
  Scene& CreateScene(std::string name, bool makeActive = true, int buildIndex = -1);
  Scene* ActiveScene() const { return activeScene_; }
  void SetActiveScene(Scene& scene);
  // The scene of the objects that survive scene loads (never unloaded).
  Scene& PersistentScene() { return *persistent_; }
  // Every loaded scene, the persistent one last.
  std::vector<Scene*> LoadedScenes() const;
  Scene* FindScene(std::string_view name) const;
  // Destroys every object of the scene and drops it at the end of the frame.
  // Unloading the active scene leaves no active scene until another is set.
  void UnloadScene(Scene& scene);

  // --- Objects ------------------------------------------------------------
  // A new active object, a root of the active scene (or the persistent scene
  // when none is active) or the last child of `parent`.
  SceneObject* CreateObject(std::string name, SceneObject* parent = nullptr);
  // Moves a root object (or the root of `object`'s tree) into the scene that
  // survives scene loads.
  void MarkSurvivesSceneLoads(SceneObject& object);
  // Destroys the object and its children: at once hidden and empty to Refs,
  // freed at the end of the frame. Destroying twice is harmless.
  void Destroy(SceneObject* object);
  // Destroys it after `gameSeconds` of game time.
  void Destroy(SceneObject* object, float gameSeconds);
  void Destroy(Component* component);

  // --- Finds (destroyed objects are never found) ---------------------------
  template <typename T>
  T* FindFirstObjectOfType(bool includeInactive = false) const {
    for (Component* c : components_) {
      if (c->destroyed_) continue;
      if (!includeInactive && !c->IsActiveAndEnabled()) continue;
      if (auto* t = dynamic_cast<T*>(c)) return t;
    }
    return nullptr;
  }
  template <typename T>
  std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
    std::vector<T*> out;
    for (Component* c : components_) {
      if (c->destroyed_) continue;
      if (!includeInactive && !c->IsActiveAndEnabled()) continue;
      if (auto* t = dynamic_cast<T*>(c)) out.push_back(t);
    }
    return out;
  }
  // Active objects with that tag, in creation order.
  std::vector<SceneObject*> FindObjectsWithTag(std::string_view tag) const;
  SceneObject* FindWithTag(std::string_view tag) const;
  // The first active root object of a loaded scene with that name, or a
  // path "Root/Child/Grandchild" from it.
  SceneObject* Find(std::string_view nameOrPath) const;

  // --- Services -----------------------------------------------------------
  template <typename T>
  T& AddService(std::unique_ptr<T> service) {
    T& ref = *service;
    AddServiceImpl(std::move(service));
    return ref;
  }
  template <typename T>
  T* GetService() const {
    for (const auto& s : services_) {
      if (auto* t = dynamic_cast<T*>(s.get())) return t;
    }
    return nullptr;
  }

  // --- The frame ----------------------------------------------------------
  // Runs one frame on the clock's frame time.
  void StepFrame();
  // Runs one frame of `realSeconds` (tests).
  void StepFrame(double realSeconds);

  // --- Application lifecycle ----------------------------------------------
  void SetAppPaused(bool paused);
  void SetFocus(bool focused);
  // Sends OnAppQuitting to every active component, once; from then on
  // IsQuitting() is true.
  void Quit();
  bool IsQuitting() const { return quitting_; }

  // Counts every change of any transform's placement (setters, re-parenting).
  // Services that mirror transforms (physics) compare it to skip re-reading
  // them when nothing moved.
  std::uint64_t TransformChangeCount() const { return transformChanges_; }

  // Live (not destroyed) objects and components, for tests and benchmarks.
  std::size_t ObjectCount() const;
  std::size_t ComponentCount() const;

 private:
  friend class SceneObject;
  friend class Component;
  friend class Transform;

  void AddServiceImpl(std::unique_ptr<WorldService> service);
  void RegisterObject(SceneObject& object);
  void RegisterComponent(Component& component);
  void Activate(Component& c);
  void Deactivate(Component& c);
  void QueueStart(Component& c);
  void RunPendingStarts();
  void MarkDestroyed(SceneObject& object);
  void MarkDestroyed(Component& component);
  void FreeDestroyed();
  void CollectFreed(SceneObject& object);
  void CallDestroyedHooks(SceneObject& object);
  template <typename Fn>
  void ForEachCallable(Fn&& fn);
  template <typename Fn>
  void ForEachService(Fn&& fn);
  // Calls one hook, reporting (never propagating) a failure inside it.
  template <typename Fn>
  void Invoke(Component& c, const char* hook, Fn&& fn);

  std::unique_ptr<Clock> clock_;
  Time time_;
  Scheduler scheduler_{time_};
  MainThreadQueue mainThreadQueue_;
  Random random_;

  std::vector<std::unique_ptr<Scene>> scenes_;
  Scene* persistent_ = nullptr;
  Scene* activeScene_ = nullptr;

  std::vector<Component*> components_;  // creation order
  std::vector<SceneObject*> objects_;   // creation order
  std::vector<Ref<Component>> pendingStart_;
  std::vector<SceneObject*> destroyedObjects_;
  std::vector<Component*> destroyedComponents_;
  struct DelayedDestroy {
    double due;
    Ref<SceneObject> object;
  };
  std::vector<DelayedDestroy> delayedDestroys_;
  std::vector<std::unique_ptr<WorldService>> services_;
  std::uint64_t nextCreationOrder_ = 1;
  std::uint64_t transformChanges_ = 0;
  bool quitting_ = false;
  bool paused_ = false;
  bool focused_ = true;
  World* previousCurrent_ = nullptr;
};

}  // namespace engine
