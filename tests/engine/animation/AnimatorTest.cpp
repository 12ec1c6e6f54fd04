/*
 * Pins down how an Animator plays a controller: state changes, triggers, exit times, events,
 * layers, and the checks on controllers built in code or read from JSON. Most tests share
 * SoldierController(), and the fixture puts it on an object in its own World and records events as
 * "State:Name". Time moves in two ways: World::StepFrame() runs whole frames, with the pause
 * factor in play, while Advance() moves one animator by an exact step. Tests of refusals read the
 * messages through LogCapture.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/AnimationSystem.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorControllerJson.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/render/ParticleEffect.h"
#include "engine/render/ParticlePresets.h"

namespace engine {
namespace {

using Mode = AnimatorConditionMode;

// A soldier: Idle and Walk loop and switch on the integer "State"; the
// trigger "Shoot" plays Fire, which goes back to Idle at its end and raises
// "Muzzle" half-way; any state goes to Dead on the trigger "Dead".
std::shared_ptr<AnimatorController> SoldierController() {
  auto c = std::make_shared<AnimatorController>();
  c->name = "Soldier";
  // State starts at 0, so the soldier stays in Idle until a test sets it to 1 or raises a trigger.
  c->parameters = {AnimatorParameter::Int("State"), AnimatorParameter::Bool("Crawl"),
                   AnimatorParameter::Float("Speed", 1.5f), AnimatorParameter::Trigger("Shoot"),
                   AnimatorParameter::Trigger("Dead")};
  AnimatorLayer& base = c->layers.emplace_back();
  base.defaultState = "Idle";
  // The designated initialisers here must keep the order in which the state's members are
  // declared, or the code does not compile.
  base.states.push_back(
      {.name = "Idle",
       .length = 2.0f,
       .loop = true,
       .pose = PoseKind::Idle,
       .transitions = {{.destination = "Walk", .conditions = {{Mode::Equals, "State", 1}}},
                       {.destination = "Fire", .conditions = {{Mode::If, "Shoot"}}}}});
  // Event times are fractions of the length. The way back tests for "not 1", so a test that plays
  // Walk by name must also set State to 1, or the next update returns to Idle.
  base.states.push_back(
      {.name = "Walk",
       .length = 1.0f,
       .loop = true,
       .pose = PoseKind::Walk,
       .events = {{0.25f, "StepLeft"}, {0.75f, "StepRight"}},
       .transitions = {{.destination = "Idle", .conditions = {{Mode::NotEqual, "State", 1}}}}});
  // The way out has an exit time and no condition, so it is taken once the 0.5 s have run. Muzzle,
  // at half the length, comes 0.25 s in.
  base.states.push_back(
      {.name = "Fire",
       .length = 0.5f,
       .pose = PoseKind::Fire,
       .events = {{0.5f, "Muzzle"}},
       .transitions = {{.destination = "Idle", .hasExitTime = true, .exitTime = 1.0f}}});
  // Has no transition of its own and does not loop, so the soldier stays here until something
  // calls Play().
  base.states.push_back({.name = "Dead", .length = 1.0f, .pose = PoseKind::Dead});
  base.anyStateTransitions.push_back({.destination = "Dead", .conditions = {{Mode::If, "Dead"}}});
  return c;
}

// Holds one soldier in a fresh world for each test, with a listener that is in place before the
// test body runs.
class AnimatorFixture : public ::testing::Test {
 protected:
  AnimatorFixture() {
    animator = world.CreateObject("Soldier")->AddComponent<Animator>(SoldierController());
    // Builds strings of its own from the event, so the record stays readable after the callback
    // has returned.
    animator->StateEvents.Add([this](const AnimatorEvent& e) {
      events.push_back(std::string(e.state) + ":" + std::string(e.name));
    });
  }
  // Steps whole frames of 0.05 s until `seconds` have passed.
  void Run(double seconds) {
    // Adding 0.05 ten times in doubles can end just below 0.5; without the 1e-9 margin Run(0.5)
    // could step an eleventh frame.
    for (double t = 0; t < seconds - 1e-9; t += 0.05) world.StepFrame(0.05);
  }

  World world;
  Animator* animator = nullptr;
  std::vector<std::string> events;
};

TEST_F(AnimatorFixture, StartsInDefaultStateAndPlayByNameSwitchesAtOnce) {
  EXPECT_EQ(animator->GetCurrentStateName(), "Idle");
  // No frame has run yet: the default state and its pose are there as soon as the component is
  // added.
  EXPECT_EQ(animator->GetPose(), (Pose{PoseKind::Idle, 0.0f}));

  // The arguments are the state, the layer and the normalized start time. The checks follow
  // without a frame between, so the switch cannot be waiting for the next update.
  ASSERT_TRUE(animator->Play("Walk", 0, 0.25f));
  EXPECT_TRUE(animator->IsInState("Walk"));
  EXPECT_FLOAT_EQ(animator->GetNormalizedTime(), 0.25f);

  // The one-second walk loop (kept by State 1): 1.5 s later it is in its
  // second repeat, at 0.75.
  animator->SetInteger("State", 1);
  Run(1.5);
  EXPECT_TRUE(animator->IsInState("Walk"));
  // Normalized time counts whole repeats, 0.25 + 1.5 = 1.75, while the pose's phase is just the
  // fraction, 0.75.
  EXPECT_NEAR(animator->GetNormalizedTime(), 1.75f, 1e-4f);
  const Pose pose = animator->GetPose();
  EXPECT_EQ(pose.kind, PoseKind::Walk);
  EXPECT_NEAR(pose.phase, 0.75f, 1e-4f);
  const AnimatorStateInfo info = animator->GetCurrentStateInfo();
  EXPECT_EQ(info.name, "Walk");
  EXPECT_TRUE(info.loop);
  EXPECT_FLOAT_EQ(info.length, 1.0f);
}

TEST_F(AnimatorFixture, AdvancesOnGameTimeTimesSpeedOrOnRealTime) {
  animator->speed = 2.0f;
  Run(0.5);  // 1 s of a 2 s idle
  EXPECT_NEAR(animator->GetNormalizedTime(), 0.5f, 1e-4f);

  // Stops game time while the frames go on with their real 0.05 s, which is the difference the
  // next two steps depend on.
  world.GetTime().SetPauseFactor(0.0f);
  Run(0.5);
  EXPECT_NEAR(animator->GetNormalizedTime(), 0.5f, 1e-4f) << "game time is stopped";

  // The pause factor is still 0. Speed counts on real time too: 0.5 s at speed 2 is 1 s of the 2 s
  // idle, so 0.5 becomes 1.0.
  animator->useUnscaledTime = true;
  Run(0.5);
  EXPECT_NEAR(animator->GetNormalizedTime(), 1.0f, 1e-4f);

  animator->SetEnabled(false);
  Run(0.5);
  EXPECT_NEAR(animator->GetNormalizedTime(), 1.0f, 1e-4f) << "a disabled animator stands still";
}

TEST_F(AnimatorFixture, TriggerFiresItsTransitionOnceAndIsConsumed) {
  animator->SetTrigger("Shoot");
  // GetBool also reads a trigger and tells whether it is still waiting to be used.
  EXPECT_TRUE(animator->GetBool("Shoot"));
  world.StepFrame(0.05);
  EXPECT_TRUE(animator->IsInState("Fire"));
  EXPECT_FALSE(animator->GetBool("Shoot"));

  // Fire (0.5 s) goes back to Idle at its exit time, and not before.
  Run(0.45);
  // Fire was entered at 0 by the frame above, so nine frames bring it to 0.9 of its length. The
  // two frames after that pass 1.0.
  EXPECT_TRUE(animator->IsInState("Fire"));
  Run(0.1);
  EXPECT_TRUE(animator->IsInState("Idle"));
  // The full list is compared, so a Muzzle raised twice would fail as well.
  EXPECT_EQ(events, (std::vector<std::string>{"Fire:Muzzle"}));
}

// Follows one trigger across states: it waits through Walk, is used from Idle, and can be
// withdrawn by ResetTrigger().
TEST_F(AnimatorFixture, TriggerNobodyTestsStaysSetUntilUsedOrReset) {
  animator->Play("Walk");
  animator->SetInteger("State", 1);
  animator->SetTrigger("Shoot");  // Walk has no way out on "Shoot"
  Run(0.5);
  EXPECT_TRUE(animator->IsInState("Walk"));
  EXPECT_TRUE(animator->GetBool("Shoot"));

  animator->SetInteger("State", 0);  // back to Idle, where the trigger is used at once
  world.StepFrame(0.05);
  // One frame takes one transition, Walk to Idle. The waiting Shoot moves the soldier on in the
  // frame after.
  EXPECT_TRUE(animator->IsInState("Idle"));
  world.StepFrame(0.05);
  EXPECT_TRUE(animator->IsInState("Fire"));

  // Puts the soldier back by hand, as Fire would need its exit time. The trigger is withdrawn
  // before a frame can use it.
  animator->Play("Idle");
  animator->SetTrigger("Shoot");
  animator->ResetTrigger("Shoot");
  world.StepFrame(0.05);
  EXPECT_TRUE(animator->IsInState("Idle"));
}

TEST_F(AnimatorFixture, AnyStateTransitionDoesNotRestartItsOwnDestination) {
  animator->SetTrigger("Dead");
  world.StepFrame(0.05);
  EXPECT_TRUE(animator->IsInState("Dead"));
  Run(0.5);
  // About 0.5 by now. A restart on the second trigger would drop the time back to 0, so a larger
  // value proves that Dead simply went on.
  const float before = animator->GetNormalizedTime();
  animator->SetTrigger("Dead");
  world.StepFrame(0.05);
  EXPECT_TRUE(animator->IsInState("Dead"));
  EXPECT_GT(animator->GetNormalizedTime(), before);
  // Past its end a state that does not loop holds its last pose.
  Run(1.0);
  // The time keeps counting past the end, while the pose's phase stops at 1.0.
  EXPECT_GT(animator->GetNormalizedTime(), 1.0f);
  EXPECT_EQ(animator->GetPose(), (Pose{PoseKind::Dead, 1.0f}));
}

TEST_F(AnimatorFixture, LoopingStateRaisesEventsEveryRepeatAndPlaySkipsEarlierOnes) {
  // Set before the first frame, because Walk leaves for Idle as long as State is not 1.
  animator->SetInteger("State", 1);
  animator->Play("Walk", 0, 0.5f);  // past StepLeft
  Run(1.5);                         // to 2.0: 0.75, 1.25, 1.75
  // The order is checked as well as the number: the StepLeft at 0.25 lies before the start point
  // and must not be made up for.
  EXPECT_EQ(events,
            (std::vector<std::string>{"Walk:StepRight", "Walk:StepLeft", "Walk:StepRight"}));
}

TEST_F(AnimatorFixture, EventCallbackThatPlaysEndsTheLayersUpdate) {
  // A second listener beside the fixture's; it changes the state from inside the update that
  // raised the event.
  animator->StateEvents.Add([this](const AnimatorEvent& e) {
    if (e.name == "Muzzle") animator->Play("Walk");
  });
  animator->Play("Fire", 0, 0.4f);
  // One large step rather than frames, so that the event and the exit time fall into the same
  // update and compete.
  animator->Advance(0.35f);  // 0.4 -> 1.1: passes Muzzle, and the exit time at 1
  EXPECT_TRUE(animator->IsInState("Walk")) << "the callback's Play wins over the exit time";
  // Exactly 0: the rest of the step is not spent on the state the callback chose. State is still
  // 0, so one more update would take Walk back to Idle.
  EXPECT_FLOAT_EQ(animator->GetNormalizedTime(), 0.0f);
}

TEST_F(AnimatorFixture, EventMayCreateAnEffectInAWorldThatHasNoneYet) {
  // A mortar's firing state creates its flash from an event; the first effect
  // brings the world its particle service during the animation pass.
  ParticleEffect* flash = nullptr;
  // Captures the local pointer by reference, so it must outlive the frames run below, where the
  // event is raised.
  animator->StateEvents.Add([this, &flash](const AnimatorEvent& e) {
    if (e.name != "Muzzle") return;
    flash = world.CreateObject("MortarFx")
                ->AddComponent<ParticleEffect>(ParticlePresets::MuzzleFlash());
  });
  animator->Play("Fire");
  // Muzzle is due after 0.25 s, so 0.3 s passes it with certainty and does not rest on rounding at
  // the fifth frame.
  Run(0.3);
  ASSERT_NE(flash, nullptr);
  EXPECT_TRUE(flash->IsPlaying());
  EXPECT_GT(flash->ParticleCount(), 0u);
}

// One row of the table below: a transition tested by `mode` against `threshold`, with the
// parameter set to `value`.
struct ConditionCase {
  AnimatorConditionMode mode;
  AnimatorParameter parameter;
  float threshold;
  float value;  // written through the parameter's own setter
  bool fires;
};

class AnimatorConditions : public ::testing::TestWithParam<ConditionCase> {};

// Builds a controller of two states for one row and checks whether its single condition lets A go
// to B.
TEST_P(AnimatorConditions, TestEachModeAtItsBoundary) {
  const ConditionCase& k = GetParam();
  auto c = std::make_shared<AnimatorController>();
  c->parameters = {k.parameter};
  AnimatorLayer& layer = c->layers.emplace_back();
  layer.states.push_back(
      {.name = "A",
       .transitions = {
           {.destination = "B", .conditions = {{k.mode, k.parameter.name, k.threshold}}}}});
  layer.states.push_back({.name = "B"});
  // Stops a row that pairs a mode with a parameter type it cannot test, which would otherwise look
  // like a condition that does not fire.
  ASSERT_TRUE(Validate(*c));

  World world;
  auto* a = world.CreateObject("X")->AddComponent<Animator>(c);
  // The setters must match the declared type, and they use the name "p", so the rows must declare
  // their parameter under that name.
  switch (k.parameter.type) {
    case AnimatorParameterType::Float:
      a->SetFloat("p", k.value);
      break;
    case AnimatorParameterType::Int:
      a->SetInteger("p", static_cast<int>(k.value));
      break;
    case AnimatorParameterType::Bool:
      a->SetBool("p", k.value != 0.0f);
      break;
    case AnimatorParameterType::Trigger:
      // A trigger can be raised but not set to false, so a row with value 0 leaves it alone.
      if (k.value != 0.0f) a->SetTrigger("p");
      break;
  }
  // A step of no length still tests the conditions, which keeps time out of the result.
  a->Advance(0.0f);
  EXPECT_EQ(a->IsInState("B"), k.fires);
}

// Greater and Less are strict: 1.0 against 1.0 does not fire, 1.01 does. Equals and NotEqual
// appear with integers, as a float cannot be tested that way. For If and IfNot the value alone
// decides, and the threshold stays at 0.
INSTANTIATE_TEST_SUITE_P(
    Modes, AnimatorConditions,
    ::testing::Values(
        ConditionCase{Mode::Greater, AnimatorParameter::Float("p"), 1.0f, 1.0f, false},
        ConditionCase{Mode::Greater, AnimatorParameter::Float("p"), 1.0f, 1.01f, true},
        ConditionCase{Mode::Greater, AnimatorParameter::Int("p"), 2.0f, 3.0f, true},
        ConditionCase{Mode::Less, AnimatorParameter::Float("p"), 0.5f, 0.5f, false},
        ConditionCase{Mode::Less, AnimatorParameter::Int("p"), 0.0f, -1.0f, true},
        ConditionCase{Mode::Equals, AnimatorParameter::Int("p"), 2.0f, 2.0f, true},
        ConditionCase{Mode::Equals, AnimatorParameter::Int("p"), 2.0f, 3.0f, false},
        ConditionCase{Mode::NotEqual, AnimatorParameter::Int("p"), 2.0f, 2.0f, false},
        ConditionCase{Mode::NotEqual, AnimatorParameter::Int("p"), 2.0f, 0.0f, true},
        ConditionCase{Mode::If, AnimatorParameter::Bool("p"), 0.0f, 1.0f, true},
        ConditionCase{Mode::If, AnimatorParameter::Bool("p"), 0.0f, 0.0f, false},
        ConditionCase{Mode::IfNot, AnimatorParameter::Bool("p"), 0.0f, 0.0f, true},
        ConditionCase{Mode::IfNot, AnimatorParameter::Bool("p", true), 0.0f, 1.0f, false},
        ConditionCase{Mode::If, AnimatorParameter::Trigger("p"), 0.0f, 1.0f, true},
        ConditionCase{Mode::If, AnimatorParameter::Trigger("p"), 0.0f, 0.0f, false}));

// An exit time on a looping state is a moment that comes round once a loop, not a gate that stays
// open after it has been passed.
TEST(AnimatorExitTime, LoopingStateRetriesItsExitTimeOneLoopLater) {
  auto c = std::make_shared<AnimatorController>();
  c->parameters = {AnimatorParameter::Bool("Go")};
  AnimatorLayer& layer = c->layers.emplace_back();
  layer.states.push_back({.name = "Loop",
                          .length = 1.0f,
                          .loop = true,
                          .transitions = {{.destination = "Next",
                                           .conditions = {{Mode::If, "Go"}},
                                           .hasExitTime = true,
                                           .exitTime = 0.5f,
                                           .offset = 0.25f}}});
  layer.states.push_back({.name = "Next"});
  World world;
  auto* a = world.CreateObject("X")->AddComponent<Animator>(c);
  a->Advance(0.6f);  // passes 0.5 with Go unset
  // Setting the condition late does not fire at once, though 0.6 is past 0.5; the animator waits
  // for the next passing at 1.5.
  a->SetBool("Go", true);
  a->Advance(0.8f);  // to 1.4: the next pass is at 1.5
  EXPECT_TRUE(a->IsInState("Loop"));
  a->Advance(0.2f);  // passes 1.5
  EXPECT_TRUE(a->IsInState("Next"));
  // The step ended at 1.6, yet Next starts at 0.25 exactly: the 0.1 left over is not carried into
  // the new state.
  EXPECT_FLOAT_EQ(a->GetNormalizedTime(), 0.25f) << "entered at the transition's offset";
}

TEST(AnimatorMisuse, MissingStatesAndParametersAreRefusedWithOneWarningEach) {
  LogCapture log;
  World world;
  auto* a = world.CreateObject("Soldier")->AddComponent<Animator>(SoldierController());
  EXPECT_FALSE(a->Play("Nope"));
  // The state exists but layer 3 does not, and the call is refused without touching the layer that
  // is there.
  EXPECT_FALSE(a->Play("Idle", 3));
  EXPECT_TRUE(a->IsInState("Idle"));
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "[Soldier (Animator)]: Play: no state \"Nope\""));

  log.Clear();
  a->SetInteger("Missing", 1);
  a->SetInteger("Missing", 2);  // every frame, in a soldier's brain
  a->SetFloat("State", 1.0f);   // State is an Int
  EXPECT_EQ(a->GetInteger("State"), 0);
  // Three refused calls give two warnings: the repeated "Missing" is reported once, so a mistake
  // made in each frame does not flood the log.
  EXPECT_EQ(log.Count(LogLevel::Warning), 2u);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "parameter \"State\" is of type Int"));

  // An animator without a controller must answer too: Play() is refused, the state name is empty
  // and the pose is the default one.
  World other;
  auto* empty = other.CreateObject("Prop")->AddComponent<Animator>();
  EXPECT_FALSE(empty->Play("Idle"));
  EXPECT_EQ(empty->GetCurrentStateName(), "");
  EXPECT_EQ(empty->GetPose(), Pose{});
}

// Layers run side by side, each with a state and a time of its own.
TEST(AnimatorLayers, PlayWithoutLayerFindsTheStateInAnyLayer) {
  auto c = SoldierController();
  AnimatorLayer& upper = c->layers.emplace_back();
  upper.name = "Upper";
  upper.weight = 0.5f;
  upper.states.push_back({.name = "Aim", .loop = true, .pose = PoseKind::Fire});
  upper.states.push_back({.name = "Reload", .length = 2.0f, .pose = PoseKind::Reload});
  World world;
  auto* a = world.CreateObject("X")->AddComponent<Animator>(c);
  ASSERT_EQ(a->LayerCount(), 2);
  EXPECT_EQ(a->GetLayerIndex("Upper"), 1);
  EXPECT_FLOAT_EQ(a->GetLayerWeight(1), 0.5f);
  // No layer is given, and "Reload" exists in the second layer alone, so the search has to go past
  // the first. Idle in layer 0 is left as it was.
  EXPECT_TRUE(a->Play("Reload"));
  EXPECT_TRUE(a->IsInState("Reload", 1));
  EXPECT_TRUE(a->IsInState("Idle", 0));
  a->Advance(1.0f);
  // Both read 0.5 because Reload and Idle are each 2 s long and the same 1 s went into both.
  EXPECT_FLOAT_EQ(a->GetNormalizedTime(1), 0.5f);
  EXPECT_FLOAT_EQ(a->GetNormalizedTime(0), 0.5f);
}

// Puts several mistakes into one controller to show that Validate() goes on after the first and
// reports the rest.
TEST(AnimatorControllerValidation, ReportsEachContentError) {
  LogCapture log;
  AnimatorController c;
  c.name = "Broken";
  c.parameters = {AnimatorParameter::Float("f"), AnimatorParameter::Float("f")};
  AnimatorLayer& layer = c.layers.emplace_back();
  layer.defaultState = "Missing";
  // Holds a length of 0, an event at 1.5, a destination that does not exist, Equals on a float and
  // a condition on an undeclared parameter.
  layer.states.push_back(
      {.name = "A",
       .length = 0.0f,
       .events = {{1.5f, "Late"}},
       .transitions = {{.destination = "Nowhere"},
                       {.destination = "A", .conditions = {{Mode::Equals, "f", 1}}},
                       {.destination = "A", .conditions = {{Mode::If, "ghost"}}}}});
  EXPECT_FALSE(Validate(c));
  for (const char* fragment :
       {"Broken: parameter \"f\" is declared twice", "no length", "outside 0..1",
        "missing state \"Nowhere\"", "cannot test parameter \"f\"", "missing parameter \"ghost\"",
        "starts in missing state \"Missing\""}) {
    EXPECT_TRUE(log.Contains(LogLevel::Error, fragment)) << fragment;
  }
  // The counter-check: a sound controller passes, so Validate() does not merely refuse whatever it
  // is given.
  EXPECT_TRUE(Validate(*SoldierController()));
}

TEST(AnimatorControllerJson, ReadsAControllerThatPlays) {
  // The chest opens when Open is raised and Locked is false; Locked starts as true, so the first
  // try has to fail.
  const auto c = AnimatorControllerFromJsonText(R"({
    "name": "Chest",
    "parameters": [{"name": "Open", "type": "Trigger"}, {"name": "Locked", "type": "Bool", "default": true}],
    "layers": [{"defaultState": "Closed", "states": [
      {"name": "Closed", "loop": true, "pose": "none",
       "transitions": [{"to": "ChestOpen", "conditions": [{"mode": "If", "parameter": "Open"},
                                                          {"mode": "IfNot", "parameter": "Locked"}]}]},
      {"name": "ChestOpen", "length": 0.8, "pose": "open", "events": [{"time": 1, "name": "Opened"}]}
    ]}]})",
                                                "chest.json");
  ASSERT_TRUE(c.has_value());
  World world;
  // The reader returns an optional value, while the animator takes a shared pointer, hence the
  // copy.
  auto* a =
      world.CreateObject("Chest")->AddComponent<Animator>(std::make_shared<AnimatorController>(*c));
  EXPECT_TRUE(a->GetBool("Locked"));
  a->SetTrigger("Open");
  a->Advance(0.1f);
  // One condition of two holds, so nothing moves. The trigger is not used up either: unlocking is
  // enough below, with no second SetTrigger.
  EXPECT_TRUE(a->IsInState("Closed"));
  a->SetBool("Locked", false);
  a->Advance(0.1f);
  EXPECT_TRUE(a->IsInState("ChestOpen"));
  std::vector<std::string> names;
  a->StateEvents.Add([&names](const AnimatorEvent& e) { names.emplace_back(e.name); });
  // 0.9 s of a 0.8 s state passes the end, where the event at time 1 sits.
  a->Advance(0.9f);
  EXPECT_EQ(names, std::vector<std::string>{"Opened"});
  EXPECT_EQ(a->GetPose().kind, PoseKind::Open);
}

TEST(AnimatorControllerJson, RefusesMalformedDocumentsNamingThePlace) {
  LogCapture log;
  EXPECT_FALSE(AnimatorControllerFromJsonText("{not json", "a.json"));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "a.json: not valid JSON"));
  // The JSON is well formed but a field has the wrong type; the message leads to it with a path
  // from the root, counting array entries from 0.
  EXPECT_FALSE(AnimatorControllerFromJsonText(
      R"({"layers": [{"states": [{"name": "A", "length": "long"}]}]})", "b.json"));
  EXPECT_TRUE(
      log.Contains(LogLevel::Error, "b.json: /layers/0/states/0/length: expected a number"));
  EXPECT_FALSE(AnimatorControllerFromJsonText(
      R"({"layers": [{"states": [{"name": "A", "pose": "dance"}]}]})", "c.json"));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "unknown pose \"dance\""));
  EXPECT_FALSE(AnimatorControllerFromJsonText(
      R"({"parameters": [{"name": "p", "type": "Colour"}], "layers": []})", "d.json"));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "unknown parameter type \"Colour\""));

  // Well-formed but inconsistent: logged, still given (broken parts skipped).
  log.Clear();
  // Differs from the four documents above in that each field can be read; what is wrong is the
  // link between states, so the result has a value and the log carries the error.
  const auto c = AnimatorControllerFromJsonText(
      R"({"layers": [{"states": [{"name": "A", "transitions": [{"to": "B"}]}]}]})", "e.json");
  ASSERT_TRUE(c.has_value());
  EXPECT_TRUE(log.Contains(LogLevel::Error, "missing state \"B\""));
}

}  // namespace
}  // namespace engine
