/*
 * Takes scenes, objects and components from creation to freeing and steps them frame by frame.
 * Scenes own root objects and parents own children, while components_ and objects_ are raw tables
 * in creation order that the passes and finds walk. Destroying has two phases: Destroy marks and
 * queues, then FreeDestroyed sends OnDestroyed, sweeps the tables and deletes, so a destroyed
 * pointer stays readable until the end of the frame. Activate queues first starts, which
 * RunPendingStarts delivers before the passes that need them. Hooks can call back into the world,
 * so state flags are set before most hooks and passes tolerate growing lists.
 */
#include "engine/core/World.h"

#include "engine/core/GuardedCall.h"
#include "engine/log/Log.h"

#include <algorithm>
#include <exception>

namespace engine {
namespace {
World* g_current = nullptr;
}  // namespace

// --- Set-up ------------------------------------------------------------------

World::World(std::unique_ptr<Clock> clock, std::uint64_t seed)
    : clock_(clock ? std::move(clock) : std::make_unique<VirtualClock>()), random_(seed) {
  // The persistent scene must exist before the first CreateScene, which inserts in front of the
  // last element and so needs a non-empty list.
  auto persistent = std::make_unique<Scene>(*this, "SurvivesSceneLoads", -1);
  persistent_ = persistent.get();
  scenes_.push_back(std::move(persistent));
  CreateScene("Main", true, 0);
  // Remembers the world this one displaces, so that destroying the newer world makes the older one
  // current again.
  previousCurrent_ = g_current;
  g_current = this;
}

World::~World() {
  // Objects go first (their components may still use services), then the
  // services; the scheduler destroys any routine frames left.
  for (auto& scene : scenes_) {
    // Destroy itself only marks and queues; the root lists shrink later, in FreeDestroyed.
    for (auto& root : scene->roots_) Destroy(root.get());
  }
  FreeDestroyed();
  services_.clear();
  if (g_current == this) g_current = previousCurrent_;
}

World* World::Current() { return g_current; }

void World::AddServiceImpl(std::unique_ptr<WorldService> service) {
  services_.push_back(std::move(service));
  // The sort is stable, so services of equal Order run in the order they were added: orders 0 and
  // 10 followed by another 0 give 0, 0, 10 with the newcomer second. Only the unique_ptrs move, so
  // the reference AddService returns stays valid.
  std::stable_sort(services_.begin(), services_.end(),
                   [](const auto& a, const auto& b) { return a->Order() < b->Order(); });
}

// Services may be added during a call point (a component enabled inside a
// service's pass asks for its own service): the pass runs over the services
// there were when it began, so the list can grow safely; a new service joins
// from the next call point.
template <typename Fn>
void World::ForEachService(Fn&& fn) {
  // Raw pointers are enough here: growing or re-sorting services_ moves the owning pointers, not
  // the services.
  std::vector<WorldService*> pass;
  pass.reserve(services_.size());
  for (const auto& s : services_) pass.push_back(s.get());
  for (WorldService* s : pass) fn(*s);
}

template <typename Fn>
void World::Invoke(Component& c, const char* hook, Fn&& fn) {
  // The display name goes in as a callable, so no name is built here for each hook call.
  GuardedCall([&c] { return c.DisplayName(); }, hook, std::forward<Fn>(fn));
}

// --- Scenes --------------------------------------------------------------------

Scene& World::CreateScene(std::string name, bool makeActive, int buildIndex) {
  auto scene = std::make_unique<Scene>(*this, std::move(name), buildIndex);
  // Taken before the move; the scene lives on the heap, so the reference survives later growth of
  // scenes_.
  Scene& ref = *scene;
  // Keep the persistent scene last.
  scenes_.insert(scenes_.end() - 1, std::move(scene));
  if (makeActive) activeScene_ = &ref;
  return ref;
}

void World::SetActiveScene(Scene& scene) {
  // A request for an unloaded or the persistent scene is ignored and the active scene stays as it
  // was.
  if (scene.loaded_ && &scene != persistent_) activeScene_ = &scene;
}

std::vector<Scene*> World::LoadedScenes() const {
  std::vector<Scene*> out;
  for (const auto& s : scenes_) {
    // An unloaded scene stays in scenes_ until FreeDestroyed drops it, so the flag has to be
    // checked.
    if (s->loaded_) out.push_back(s.get());
  }
  return out;
}

Scene* World::FindScene(std::string_view name) const {
  for (const auto& s : scenes_) {
    // Where names repeat, the scene created first wins, because new ones are inserted behind it.
    if (s->loaded_ && s->name_ == name) return s.get();
  }
  return nullptr;
}

void World::UnloadScene(Scene& scene) {
  if (&scene == persistent_ || !scene.loaded_) return;
  // Cleared before the objects are destroyed, so an OnDisabled hook run below can neither find
  // this scene by name nor unload it a second time.
  scene.loaded_ = false;
  for (auto& root : scene.roots_) Destroy(root.get());
  if (activeScene_ == &scene) activeScene_ = nullptr;
}

// --- Objects -----------------------------------------------------------------

SceneObject* World::CreateObject(std::string name, SceneObject* parent) {
  // A destroyed parent counts as none: the object becomes a root instead of being freed along with
  // that parent.
  if (parent != nullptr && parent->IsDestroyed()) parent = nullptr;
  auto object = std::make_unique<SceneObject>(*this, std::move(name));
  SceneObject* raw = object.get();
  RegisterObject(*raw);
  if (parent != nullptr) {
    raw->parent_ = parent;
    parent->children_.push_back(std::move(object));
    // A child is only as active as its parent lets it be, while a root has nothing above it and
    // gets true. This comes after linking, so hooks see the object in its place.
    raw->RefreshActive(parent->ActiveInHierarchy());
  } else {
    Scene* scene = activeScene_ != nullptr ? activeScene_ : persistent_;
    raw->scene_ = scene;
    scene->roots_.push_back(std::move(object));
    raw->RefreshActive(true);
  }
  return raw;
}

void World::RegisterObject(SceneObject& object) {
  // Objects and components share one counter. It starts at 1, which leaves 0 free for references
  // that have gone empty in RunPendingStarts.
  object.creationOrder_ = nextCreationOrder_++;
  objects_.push_back(&object);
}

void World::RegisterComponent(Component& c) {
  c.creationOrder_ = nextCreationOrder_++;
  c.Register();
  components_.push_back(&c);
}

void World::MarkSurvivesSceneLoads(SceneObject& object) {
  SceneObject* root = &object;
  while (root->parent_ != nullptr) root = root->parent_;
  Scene* from = root->scene_;
  if (from == persistent_ || from == nullptr) return;
  auto it = std::find_if(from->roots_.begin(), from->roots_.end(),
                         [root](const auto& p) { return p.get() == root; });
  if (it == from->roots_.end()) return;
  // Ownership moves but the object's address does not, so pointers to it hold. The two lists are
  // known to differ here, so this push_back cannot invalidate the iterator erased next.
  persistent_->roots_.push_back(std::move(*it));
  from->roots_.erase(it);
  root->scene_ = persistent_;
}

void World::Activate(Component& c) {
  if (c.destroyed_) return;
  if (!c.created_) {
    // Set before the hook, so an Activate reached from inside OnCreated does not call it again.
    c.created_ = true;
    Invoke(c, "OnCreated", [&] { c.OnCreated(); });
    // OnCreated may have destroyed the component or deactivated its object; OnEnabled must not
    // follow then.
    if (c.destroyed_ || !c.object_->ActiveInHierarchy()) return;
  }
  if (c.enabled_ && !c.enabledCalled_) {
    // This flag pairs the hooks: Deactivate sends OnDisabled only when it is set, and clears it.
    c.enabledCalled_ = true;
    Invoke(c, "OnEnabled", [&] { c.OnEnabled(); });
    // A component switched off and on before its start is queued twice; RunPendingStarts skips the
    // second entry because started_ is set by then.
    if (!c.started_) QueueStart(c);
  }
}

void World::Deactivate(Component& c) {
  if (c.enabledCalled_) {
    c.enabledCalled_ = false;
    Invoke(c, "OnDisabled", [&] { c.OnDisabled(); });
  }
  // Routines end with their component's object being deactivated (a component
  // merely disabled keeps them).
  if (!c.object_->ActiveInHierarchy() || c.destroyed_) c.StopAllRoutines();
}

void World::QueueStart(Component& c) { pendingStart_.emplace_back(&c); }

void World::RunPendingStarts() {
  // An OnStarted may create components that queue their own start. Those run in this same call, so
  // the loop ends only once a batch queues nothing new.
  while (!pendingStart_.empty()) {
    std::vector<Ref<Component>> pending;
    // Swapped out so that hooks can append to pendingStart_ while this batch is being walked.
    pending.swap(pendingStart_);
    std::stable_sort(pending.begin(), pending.end(), [](const auto& a, const auto& b) {
      // Starts run in creation order, not in the order of enabling. Orders 5, 3 and an empty
      // reference sort as 0, 3, 5, and the empty one is skipped below.
      auto order = [](const Ref<Component>& r) { return r ? r->creationOrder_ : 0; };
      return order(a) < order(b);
    });
    for (const Ref<Component>& ref : pending) {
      Component* c = ref.Get();
      // A component inactive at this point loses its entry; Activate queues it again when it is
      // next enabled.
      if (c == nullptr || c->started_ || !c->IsActiveAndEnabled()) continue;
      c->started_ = true;
      Invoke(*c, "OnStarted", [&] { c->OnStarted(); });
    }
  }
}

void World::Destroy(SceneObject* object) {
  if (object == nullptr || object->destroyed_) return;
  MarkDestroyed(*object);
  // Only the top of the destroyed tree is queued; its descendants are marked with it and freed
  // through it.
  destroyedObjects_.push_back(object);
}

void World::Destroy(SceneObject* object, float gameSeconds) {
  if (object == nullptr || object->destroyed_) return;
  if (gameSeconds <= 0) {
    Destroy(object);
    return;
  }
  // Due times are in game time, so they stand still at time scale 0. At game time 10 a delay of
  // 2.5 gives 12.5, and the object goes at the end of the first frame that reaches it.
  delayedDestroys_.push_back({time_.GameTime() + gameSeconds, Ref<SceneObject>(object)});
}

void World::Destroy(Component* component) {
  if (component == nullptr || component->destroyed_) return;
  MarkDestroyed(*component);
  destroyedComponents_.push_back(component);
}

void World::MarkDestroyed(SceneObject& object) {
  if (object.destroyed_) return;
  // Read before it is cleared, since it decides whether the components still have to be
  // deactivated.
  bool wasActive = object.activeInHierarchy_;
  object.destroyed_ = true;
  // Cleared before Deactivate, which stops routines only for an inactive object or a destroyed
  // component. It also keeps MarkDestroyed below from deactivating the component again.
  object.activeInHierarchy_ = false;
  for (auto& c : object.components_) {
    if (wasActive) Deactivate(*c);
    MarkDestroyed(*c);
  }
  for (auto& child : object.children_) MarkDestroyed(*child);
  object.Unregister();
}

void World::MarkDestroyed(Component& c) {
  if (c.destroyed_) return;
  if (c.object_->ActiveInHierarchy()) {
    // Set ahead of Deactivate because the object is still active: without it the routines would be
    // treated as those of a merely disabled component.
    c.destroyed_ = true;
    Deactivate(c);
  }
  c.destroyed_ = true;
  c.StopAllRoutines();
  c.Unregister();
}

void World::CallDestroyedHooks(SceneObject& object) {
  for (auto& c : object.components_) {
    // A component whose object was never active had no OnCreated, so it gets no OnDestroyed
    // either.
    if (c->created_) Invoke(*c, "OnDestroyed", [&] { c->OnDestroyed(); });
  }
  for (auto& child : object.children_) CallDestroyedHooks(*child);
}

void World::CollectFreed(SceneObject& object) {
  for (auto& c : object.components_) c->freed_ = true;
  for (auto& child : object.children_) CollectFreed(*child);
  object.freed_ = true;
}

void World::FreeDestroyed() {
  // OnDestroyed hooks may destroy more: keep going until nothing is left.
  while (!destroyedObjects_.empty() || !destroyedComponents_.empty()) {
    // Both queues are swapped out, so whatever the hooks destroy lands in fresh queues for the
    // next round.
    std::vector<Component*> components;
    components.swap(destroyedComponents_);
    std::vector<SceneObject*> objects;
    objects.swap(destroyedObjects_);

    for (Component* c : components) {
      // Components of a destroyed object are left to CallDestroyedHooks, which reaches them
      // through the object.
      if (c->created_ && !c->object_->destroyed_) {
        Invoke(*c, "OnDestroyed", [&] { c->OnDestroyed(); });
      }
    }
    for (SceneObject* o : objects) CallDestroyedHooks(*o);

    // Flag everything that goes, drop it from the creation-order tables in
    // one sweep, then free it.
    std::vector<Component*> lone;
    for (Component* c : components) {
      if (!c->object_->destroyed_) {
        c->freed_ = true;
        lone.push_back(c);
      }
    }
    std::vector<SceneObject*> roots;
    for (SceneObject* o : objects) {
      bool parentGoes = false;  // a destroyed child goes with its parent
      // If child C and then its parent P were destroyed, the queue holds both. C is skipped here
      // and P's CollectFreed flags it, so C is deleted once, through P.
      for (SceneObject* p = o->parent_; p != nullptr; p = p->parent_) parentGoes |= p->destroyed_;
      if (parentGoes) continue;
      CollectFreed(*o);
      roots.push_back(o);
    }
    // The tables must be swept before the owning lists: these tests read freed_ through raw
    // pointers, which would dangle once the unique_ptrs are gone.
    std::erase_if(components_, [](Component* c) { return c->freed_; });
    std::erase_if(objects_, [](SceneObject* o) { return o->freed_; });
    // One sweep per list that loses members: destroying many siblings at once
    // (a level's objects) stays linear.
    std::vector<SceneObject*> owners;
    for (Component* c : lone) owners.push_back(c->object_);
    std::sort(owners.begin(), owners.end());
    // Sorting and removing repeats leaves one sweep per owner, however many of its components go.
    owners.erase(std::unique(owners.begin(), owners.end()), owners.end());
    for (SceneObject* owner : owners) {
      std::erase_if(owner->components_, [](const auto& p) { return p->freed_; });
    }
    std::vector<std::vector<std::unique_ptr<SceneObject>>*> lists;
    // Only topmost destroyed objects are in roots, so no list gathered here belongs to an object
    // about to be deleted.
    for (SceneObject* o : roots) lists.push_back(&o->SiblingList());
    std::sort(lists.begin(), lists.end());
    lists.erase(std::unique(lists.begin(), lists.end()), lists.end());
    for (auto* list : lists) {
      std::erase_if(*list, [](const auto& p) { return p->freed_; });
    }
  }
  // Drop unloaded scenes whose objects are gone.
  std::erase_if(scenes_, [this](const auto& s) {
    // An unloaded scene that still owns roots is kept, and is looked at again on the next call.
    return !s->loaded_ && s.get() != persistent_ && s->roots_.empty();
  });
}

std::vector<SceneObject*> World::FindObjectsWithTag(std::string_view tag) const {
  std::vector<SceneObject*> out;
  for (SceneObject* o : objects_) {
    // Destroyed objects stay in objects_ until freed, but MarkDestroyed cleared their active flag,
    // so this test leaves them out too.
    if (o->activeInHierarchy_ && o->tag_ == tag) out.push_back(o);
  }
  return out;
}

SceneObject* World::FindWithTag(std::string_view tag) const {
  for (SceneObject* o : objects_) {
    if (o->activeInHierarchy_ && o->tag_ == tag) return o;
  }
  return nullptr;
}

SceneObject* World::Find(std::string_view nameOrPath) const {
  std::size_t slash = nameOrPath.find('/');
  // Without a slash the position is npos and this is the whole string. "Root/Child/Grandchild"
  // gives "Root" here and "Child/Grandchild" for FindChild.
  std::string_view rootName = nameOrPath.substr(0, slash);
  for (const auto& scene : scenes_) {
    if (!scene->loaded_) continue;
    for (const auto& root : scene->roots_) {
      if (!root->activeInHierarchy_ || root->name_ != rootName) continue;
      if (slash == std::string_view::npos) return root.get();
      SceneObject* found = root->FindChild(nameOrPath.substr(slash + 1));
      // A miss goes on to the next root, so several roots may share a name and only one need hold
      // the path.
      if (found != nullptr && found->activeInHierarchy_) return found;
    }
  }
  return nullptr;
}

std::size_t World::ObjectCount() const {
  return static_cast<std::size_t>(std::count_if(objects_.begin(), objects_.end(), [](auto* o) {
    return !o->destroyed_;
  }));
}

std::size_t World::ComponentCount() const {
  return static_cast<std::size_t>(std::count_if(
      components_.begin(), components_.end(), [](auto* c) { return !c->destroyed_; }));
}

// --- The frame -----------------------------------------------------------------

template <typename Fn>
void World::ForEachCallable(Fn&& fn) {
  // Components added during the pass wait for the next one; those destroyed
  // or deactivated during it are skipped from then on.
  const std::size_t count = components_.size();
  // Indexing survives a reallocation when a hook adds components, and nothing is erased mid-pass
  // because FreeDestroyed runs only after the passes.
  for (std::size_t i = 0; i < count; ++i) {
    Component* c = components_[i];
    // A component created during EachFrame is not started yet, so it gets no AfterFrame in that
    // frame.
    if (!c->started_ || !c->enabled_ || c->destroyed_ ||
        !c->object_->activeInHierarchy_) {
      continue;
    }
    fn(*c);
  }
}

void World::StepFrame() { StepFrame(clock_->TakeFrameDelta()); }

void World::StepFrame(double realSeconds) {
  time_.inFrame_ = true;
  // 1. Clocks.
  float real = static_cast<float>(std::clamp(realSeconds, 0.0, double{time_.maxFrameDelta_}));
  // Negative time counts as 0 and long stalls are cut: with a cap of 0.1, a 0.5 s frame advances
  // the clocks by 0.1 s.
  time_.unscaledDeltaTime_ = real;
  time_.deltaTime_ = real * time_.TimeScale();
  time_.realTime_ += real;
  time_.gameTime_ += time_.deltaTime_;
  ForEachService([this](WorldService& s) { s.BeginFrame(*this); });

  // 2. Results from other threads.
  mainThreadQueue_.Drain();

  // 3. Physics.
  if (time_.TimeScale() > 0) {
    // Fed with unscaled time, so the time scale does not change how many steps run. With a base
    // step of 0.02, a 0.05 s frame runs two and carries 0.01 over.
    time_.physicsAccumulator_ += real;
    int steps = 0;
    while (time_.physicsAccumulator_ >= time_.basePhysicsStep_) {
      // Reached only when another full step is still owed after the maximum; a remainder shorter
      // than a step is carried over as usual.
      if (steps == time_.maxPhysicsSteps_) {
        time_.physicsAccumulator_ = 0;  // drop what cannot be caught up
        break;
      }
      time_.physicsAccumulator_ -= time_.basePhysicsStep_;
      ++steps;
      time_.inPhysicsStep_ = true;
      RunPendingStarts();
      ForEachCallable([this](Component& c) { Invoke(c, "EachPhysicsStep", [&] { c.EachPhysicsStep(); }); });
      scheduler_.ResumePhysicsWaiters();
      float step = time_.PhysicsStep();
      ForEachService([this, step](WorldService& s) { s.PhysicsStep(*this, step); });
      time_.inPhysicsStep_ = false;
    }
  } else {
    // No step is simulated, but routines waiting for one go on.
    scheduler_.ResumePhysicsWaiters();
  }

  // 4. Per-frame calls.
  RunPendingStarts();
  ForEachCallable([this](Component& c) { Invoke(c, "EachFrame", [&] { c.EachFrame(); }); });

  // 5. Routines.
  scheduler_.ResumeFrameWaiters();

  // 6. Services.
  ForEachService([this](WorldService& s) { s.Update(*this); });

  // 7. Late and interface passes.
  ForEachCallable([this](Component& c) { Invoke(c, "AfterFrame", [&] { c.AfterFrame(); }); });
  ForEachCallable([this](Component& c) { Invoke(c, "OnInterfacePass", [&] { c.OnInterfacePass(); }); });

  // 8. End of frame.
  if (!delayedDestroys_.empty()) {
    // Due entries are copied out first, because Destroy runs hooks that may schedule more delayed
    // destroys, which must not happen while the list is being erased from.
    std::vector<DelayedDestroy> due;
    std::erase_if(delayedDestroys_, [&](const DelayedDestroy& d) {
      if (!d.object) return true;
      if (d.due > time_.gameTime_) return false;
      due.push_back(d);
      return true;
    });
    for (auto& d : due) Destroy(d.object.Get());
  }
  FreeDestroyed();
  ForEachService([this](WorldService& s) { s.EndFrame(*this); });
  // Raised last, so hooks and services see one frame number throughout the frame.
  ++time_.frameCount_;
  time_.inFrame_ = false;
}

// --- Application lifecycle -----------------------------------------------------

void World::SetAppPaused(bool paused) {
  if (paused_ == paused) return;
  paused_ = paused;
  // Components added by a hook lie past this count and are not told of the change.
  const std::size_t count = components_.size();
  for (std::size_t i = 0; i < count; ++i) {
    Component* c = components_[i];
    if (c->IsActiveAndEnabled()) {
      Invoke(*c, "OnAppPaused", [&] { c->OnAppPaused(paused); });
    }
  }
}

void World::SetFocus(bool focused) {
  // focused_ starts out true, so a first SetFocus(true) sends nothing.
  if (focused_ == focused) return;
  focused_ = focused;
  const std::size_t count = components_.size();
  for (std::size_t i = 0; i < count; ++i) {
    Component* c = components_[i];
    if (c->IsActiveAndEnabled()) {
      Invoke(*c, "OnFocus", [&] { c->OnFocus(focused); });
    }
  }
}

void World::Quit() {
  if (quitting_) return;
  const std::size_t count = components_.size();
  for (std::size_t i = 0; i < count; ++i) {
    Component* c = components_[i];
    if (c->IsActiveAndEnabled()) {
      Invoke(*c, "OnAppQuitting", [&] { c->OnAppQuitting(); });
    }
  }
  // Set after the loop, so IsQuitting() is still false inside the OnAppQuitting hooks.
  quitting_ = true;
}

}  // namespace engine
