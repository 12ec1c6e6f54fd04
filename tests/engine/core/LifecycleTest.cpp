/*
 * Tests the life of objects and components in a world: hook order, activation, destruction, finds,
 * layers, scenes and services. Recorder components write tagged entries into a journal owned by
 * the test, which is compared with the expected sequence. Time moves only through explicit
 * StepFrame calls, so a test can look at the state between a change and the end of the frame that
 * completes it.
 */
#include "engine/core/World.h"
#include "engine/log/Log.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

// Records every hook it receives into a shared journal, prefixed by its tag.
class Recorder : public Component {
 public:
  // The journal is held by reference and must outlive the component, including hooks that run
  // while the world is torn down.
  Recorder(std::vector<std::string>& journal, std::string tag)
      : journal_(journal), tag_(std::move(tag)) {}
  // Counts EachFrame calls, so a test can check them without searching the journal.
  int frames = 0;

 protected:
  void OnCreated() override { Note("created"); }
  void OnEnabled() override { Note("enabled"); }
  void OnStarted() override { Note("started"); }
  void EachPhysicsStep() override { Note("physics"); }
  void EachFrame() override {
    ++frames;
    Note("frame");
  }
  void AfterFrame() override { Note("after"); }
  void OnInterfacePass() override { Note("interface"); }
  void OnDisabled() override { Note("disabled"); }
  void OnDestroyed() override { Note("destroyed"); }
  void OnAppPaused(bool p) override { Note(p ? "paused" : "resumed"); }
  void OnFocus(bool f) override { Note(f ? "focus" : "blur"); }
  void OnAppQuitting() override { Note("quitting"); }

 private:
  void Note(const char* what) { journal_.push_back(tag_ + ":" + what); }
  std::vector<std::string>& journal_;
  std::string tag_;
};

using Journal = std::vector<std::string>;

TEST(Lifecycle, HooksRunInDocumentedOrderAndCreationOrderWithinAPhase) {
  // Declared before the world because locals are destroyed in reverse order.
  Journal j;
  World world;
  world.GetTime().SetBasePhysicsStep(1.0f / 120.0f);  // one step per 1/120 s frame
  SceneObject* a = world.CreateObject("A");
  a->AddComponent<Recorder>(j, "a");
  SceneObject* b = world.CreateObject("B");
  b->AddComponent<Recorder>(j, "b");
  // OnCreated and OnEnabled run inside AddComponent, before any frame. OnStarted waits for the
  // first StepFrame.
  EXPECT_EQ(j, (Journal{"a:created", "a:enabled", "b:created", "b:enabled"}));
  j.clear();

  world.StepFrame(1.0 / 120.0);
  // Each phase covers all components before the next begins, so "b:started" comes ahead of
  // "a:physics".
  EXPECT_EQ(j, (Journal{"a:started", "b:started", "a:physics", "b:physics", "a:frame", "b:frame",
                        "a:after", "b:after", "a:interface", "b:interface"}));
  j.clear();

  world.Destroy(a);
  // OnDisabled runs inside Destroy. OnDestroyed follows at the end of the next frame, after the
  // interface pass, and `a` gets no frame hooks in between.
  EXPECT_EQ(j, (Journal{"a:disabled"}));
  world.StepFrame(1.0 / 120.0);
  EXPECT_EQ(j, (Journal{"a:disabled", "b:physics", "b:frame", "b:after", "b:interface",
                        "a:destroyed"}));
}

TEST(Lifecycle, InactiveObjectsGetNoCallsAndCreateOnFirstActivation) {
  Journal j;  // outlives the world, whose tear-down still notes hooks
  World world;
  SceneObject* parent = world.CreateObject("Parent");
  // Switched off before the child exists, so the recorder is added to an inactive hierarchy and
  // even OnCreated is held back.
  parent->SetActive(false);
  SceneObject* child = world.CreateObject("Child", parent);
  auto* r = child->AddComponent<Recorder>(j, "c");
  world.StepFrame(0.01);
  EXPECT_TRUE(j.empty());
  EXPECT_FALSE(child->ActiveInHierarchy());
  // ActiveSelf is the object's own flag; ActiveInHierarchy also depends on its ancestors.
  EXPECT_TRUE(child->ActiveSelf());

  // The held-back OnCreated runs inside this call, just before OnEnabled.
  parent->SetActive(true);
  EXPECT_EQ(j, (Journal{"c:created", "c:enabled"}));
  world.StepFrame(0.01);
  EXPECT_EQ(r->frames, 1);

  j.clear();
  parent->SetActive(false);
  parent->SetActive(true);
  // Created and started only once.
  EXPECT_EQ(j, (Journal{"c:disabled", "c:enabled"}));
}

TEST(Lifecycle, ComponentAddedDuringAFrameStartsBeforeItsFirstFrame) {
  struct Spawner : Component {
    Journal* j = nullptr;
    bool done = false;
    void EachFrame() override {
      // Without this guard every frame would add another recorder.
      if (done) return;
      done = true;
      Object().AddComponent<Recorder>(*j, "late");
    }
  };
  Journal j;  // outlives the world, whose tear-down still notes hooks
  World world;
  auto* s = world.CreateObject("S")->AddComponent<Spawner>();
  s->j = &j;
  world.StepFrame(0.001);  // no physics step at this frame time
  // The after and interface phases of this same frame come later than the addition, yet they skip
  // the new component because it has not started.
  EXPECT_EQ(j, (Journal{"late:created", "late:enabled"}));
  world.StepFrame(0.001);
  EXPECT_EQ(j, (Journal{"late:created", "late:enabled", "late:started", "late:frame", "late:after",
                        "late:interface"}));
}

TEST(Lifecycle, DisabledComponentKeepsStartPendingUntilEnabled) {
  Journal j;  // outlives the world, whose tear-down still notes hooks
  World world;
  auto* r = world.CreateObject("O")->AddComponent<Recorder>(j, "r");
  // The component was created and enabled when it was added, but no frame has started it yet.
  r->SetEnabled(false);
  world.StepFrame(0.001);
  EXPECT_EQ(r->frames, 0);
  r->SetEnabled(true);
  world.StepFrame(0.001);
  EXPECT_EQ(r->frames, 1);
  // The start was postponed, not lost, and enabling it again did not cause a second one.
  EXPECT_EQ(std::count(j.begin(), j.end(), "r:started"), 1);
}

TEST(Lifecycle, AppEventsReachActiveComponents) {
  Journal j;  // outlives the world, whose tear-down still notes hooks
  World world;
  world.CreateObject("O")->AddComponent<Recorder>(j, "r");
  SceneObject* off = world.CreateObject("Off");
  off->AddComponent<Recorder>(j, "off");
  off->SetActive(false);
  // Drops the creation entries and the "off:disabled" noted by the line above.
  j.clear();
  world.SetAppPaused(true);
  world.SetAppPaused(true);  // no change, no call
  world.SetAppPaused(false);
  world.SetFocus(false);
  world.Quit();
  world.Quit();
  // The second Quit adds nothing, as with the repeated pause. The blur entry shows that a new
  // world begins with focus.
  EXPECT_EQ(j, (Journal{"r:paused", "r:resumed", "r:blur", "r:quitting"}));
  EXPECT_TRUE(world.IsQuitting());
}

TEST(Lifecycle, AFailingHookIsLoggedAndTheFrameGoesOn) {
  struct Thrower : Component {
    void EachFrame() override { throw std::runtime_error("boom"); }
  };
  Journal j;  // outlives the world, whose tear-down still notes hooks
  World world;
  world.CreateObject("T")->AddComponent<Thrower>();
  // Created after the thrower, so its EachFrame comes second and is reached only if the exception
  // is caught per component.
  auto* r = world.CreateObject("R")->AddComponent<Recorder>(j, "r");
  LogCapture capture;
  world.StepFrame(0.001);
  EXPECT_EQ(r->frames, 1);
  EXPECT_TRUE(capture.Contains(LogLevel::Error, "[T (Thrower)]: EachFrame failed: boom"));
}

TEST(Destroy, RefsEmptyAtOnceFindsSkipAndFreeingWaitsForTheFrameEnd) {
  Journal j;  // outlives the world, whose tear-down still notes hooks
  World world;
  SceneObject* o = world.CreateObject("Target");
  o->SetTag("Enemy");
  auto* r = o->AddComponent<Recorder>(j, "r");
  SceneObject* child = world.CreateObject("Child", o);
  Ref<SceneObject> ref(o);
  Ref<Recorder> cref(r);
  Ref<SceneObject> childRef(child);

  world.Destroy(o);
  world.Destroy(o);  // harmless
  EXPECT_FALSE(ref);
  EXPECT_FALSE(cref);
  // Destroying an object takes its children with it, and references to them empty at the same
  // moment.
  EXPECT_FALSE(childRef);
  EXPECT_TRUE(ref == nullptr);
  EXPECT_EQ(world.FindWithTag("Enemy"), nullptr);
  EXPECT_EQ(world.FindFirstObjectOfType<Recorder>(), nullptr);
  EXPECT_EQ(world.Find("Target"), nullptr);
  // Still in memory until the frame ends, but no longer called.
  EXPECT_TRUE(o->IsDestroyed());
  EXPECT_FALSE(o->ActiveInHierarchy());
  // This frame frees the objects, so `o`, `r` and `child` must not be used below; the checks rely
  // on the world's count and the journal.
  world.StepFrame(0.001);
  EXPECT_EQ(world.ObjectCount(), 0u);
  EXPECT_EQ(std::count(j.begin(), j.end(), "r:frame"), 0);
  EXPECT_EQ(std::count(j.begin(), j.end(), "r:destroyed"), 1);
}

TEST(Destroy, AfterADelayOfGameTime) {
  World world;
  Ref<SceneObject> ref(world.CreateObject("Later"));
  world.Destroy(ref.Get(), 0.5f);
  world.GetTime().SetPauseFactor(0);
  // 100 frames of 0.1 s would be 10 s, far past the delay, but none of it counts as game time.
  for (int i = 0; i < 100; ++i) world.StepFrame(0.1);
  EXPECT_TRUE(ref) << "game time is stopped";
  world.GetTime().SetPauseFactor(1);
  // Four frames make 0.4 s, still short of 0.5 s.
  for (int i = 0; i < 4; ++i) world.StepFrame(0.1);
  EXPECT_TRUE(ref);
  // Two more frames reach 0.6 s. Stopping at five would make the test depend on how sums of 0.1
  // round near 0.5.
  world.StepFrame(0.1);
  world.StepFrame(0.1);
  EXPECT_FALSE(ref);
}

TEST(Destroy, ComponentAloneLeavesItsObject) {
  Journal j;  // outlives the world, whose tear-down still notes hooks
  World world;
  SceneObject* o = world.CreateObject("O");
  auto* r = o->AddComponent<Recorder>(j, "r");
  world.Destroy(r);
  // Lookups skip the component at once, while the object's own list drops it only when the frame
  // ends.
  EXPECT_EQ(o->GetComponent<Recorder>(), nullptr);
  world.StepFrame(0.001);
  EXPECT_TRUE(o->Components().empty());
  EXPECT_EQ(world.ObjectCount(), 1u);
}

TEST(Destroy, DestroyingFromAHookDuringDestructionIsFreedTheSameFrame) {
  struct Chain : Component {
    Ref<SceneObject> next;
    // Runs while the world is already freeing objects at the end of the frame, so `next` is added
    // to the work in progress.
    void OnDestroyed() override { GetWorld().Destroy(next.Get()); }
  };
  World world;
  SceneObject* a = world.CreateObject("A");
  SceneObject* b = world.CreateObject("B");
  a->AddComponent<Chain>()->next = b;
  world.Destroy(a);
  world.StepFrame(0.001);
  // Both are gone after a single frame, so freeing has to continue until nothing new is waiting.
  EXPECT_EQ(world.ObjectCount(), 0u);
}

TEST(Finds, TagsTypesAndPaths) {
  World world;
  SceneObject* root = world.CreateObject("Level");
  SceneObject* group = world.CreateObject("Group", root);
  SceneObject* e1 = world.CreateObject("E1", group);
  SceneObject* e2 = world.CreateObject("E2", group);
  e1->SetTag("Enemy");
  e2->SetTag("Enemy");
  e2->SetActive(false);
  // E2 has the tag as well but is inactive, and world-wide finds skip inactive objects.
  EXPECT_EQ(world.FindObjectsWithTag("Enemy"), (std::vector<SceneObject*>{e1}));
  EXPECT_EQ(world.Find("Level/Group/E1"), e1);
  EXPECT_EQ(world.Find("Level/Group/E2"), nullptr);
  // A search from a known parent does return inactive children, unlike World::Find with the full
  // path.
  EXPECT_EQ(root->FindChild("Group/E2"), e2);
  EXPECT_EQ(group->Child(1), e2);
  EXPECT_EQ(group->ChildCount(), 2u);
  struct Marker : Component {};
  e2->AddComponent<Marker>();
  // The only Marker sits on the inactive E2, so it is found just when inactive objects are asked
  // for.
  EXPECT_EQ(world.FindFirstObjectOfType<Marker>(), nullptr);
  EXPECT_NE(world.FindFirstObjectOfType<Marker>(/*includeInactive=*/true), nullptr);
  EXPECT_NE(root->GetComponentInChildren<Marker>(true), nullptr);
  EXPECT_EQ(root->GetComponentInChildren<Marker>(false), nullptr);
}

TEST(Layers, MasksAndNames) {
  EXPECT_TRUE(kDefaultQueryLayers.Contains(0));
  EXPECT_TRUE(kDefaultQueryLayers.Contains(kTargetLayer));
  EXPECT_FALSE(kDefaultQueryLayers.Contains(kIgnoreQueriesLayer));
  // Each layer is one bit: 1 << 3 is 8 and 1 << 5 is 32, together 40 or 0b101000.
  EXPECT_EQ((LayerMask::Of(3) | LayerMask::Of(5)).bits, 0b101000u);
  // A layer number beyond the mask's range gives a mask without that layer, not one that wraps
  // round to another bit.
  EXPECT_FALSE(LayerMask::Of(40).Contains(40));
  EXPECT_EQ(LayerFromName(LayerName(3)), 3);
  EXPECT_EQ(LayerFromName("no such layer"), -1);
  World world;
  SceneObject* o = world.CreateObject("O");
  LogCapture capture;
  // 32 is just out of range: the call is refused with a warning and the object keeps layer 0.
  o->SetLayer(32);
  EXPECT_EQ(o->Layer(), 0);
  EXPECT_EQ(capture.Count(LogLevel::Warning), 1u);
}

TEST(Scenes, UnloadDestroysAllButSurvivors) {
  World world;
  Scene& level = world.CreateScene("Level");
  // No scene is named here; the object lands in the scene created just before, as the check below
  // shows.
  Ref<SceneObject> prop(world.CreateObject("Prop"));
  Ref<SceneObject> keeper(world.CreateObject("Keeper"));
  // Moves the object into the persistent scene, which is why unloading the level does not reach
  // it.
  world.MarkSurvivesSceneLoads(*keeper);
  EXPECT_EQ(keeper->GetScene(), &world.PersistentScene());
  EXPECT_EQ(prop->GetScene(), &level);
  world.UnloadScene(level);
  world.StepFrame(0.001);
  EXPECT_FALSE(prop);
  EXPECT_TRUE(keeper);
  EXPECT_EQ(world.FindScene("Level"), nullptr);
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

// A service that counts its passes and, on its first Update, adds another
// service that sorts in front of it (as a component enabled during a pass
// asks for a service the world does not have yet).
struct CountingService : WorldService {
  // Services run in ascending order, so the ones spawned with -1 sort in front of both services of
  // the test.
  explicit CountingService(int order, bool spawns) : order_(order), spawns_(spawns) {}
  int Order() const override { return order_; }
  void Update(World& world) override {
    ++updates;
    // Limited to the first Update; otherwise each frame would add eight more. Spawned services get
    // `spawns` false and add none themselves.
    if (spawns_ && updates == 1) {
      for (int i = 0; i < 8; ++i) {  // enough to move the list's storage
        spawned.push_back(&world.AddService(std::make_unique<CountingService>(-1, false)));
      }
    }
  }
  int updates = 0;
  // The world owns these services. The pointers stay valid when its list grows, because each
  // service has its own heap allocation.
  std::vector<CountingService*> spawned;

 private:
  int order_;
  bool spawns_;
};

TEST(Services, ServiceAddedDuringAPassJoinsFromTheNextCallPoint) {
  World world;
  auto& first = world.AddService(std::make_unique<CountingService>(0, true));
  auto& later = world.AddService(std::make_unique<CountingService>(1, false));
  world.StepFrame(0.01);
  // Eight insertions in front shift this service's place in the list, and a pass that simply went
  // on by position would update it again.
  EXPECT_EQ(first.updates, 1);
  EXPECT_EQ(later.updates, 1) << "the services after the growing one still run once";
  ASSERT_EQ(first.spawned.size(), 8u);
  // It sorts ahead of the running service but joined after the pass began, so its first Update
  // comes with the next frame.
  EXPECT_EQ(first.spawned[0]->updates, 0);
  world.StepFrame(0.01);
  EXPECT_EQ(first.updates, 2);
  EXPECT_EQ(first.spawned[0]->updates, 1);
}

}  // namespace
}  // namespace engine
