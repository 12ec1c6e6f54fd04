#pragma once
// Animator: the component that plays an animation state machine (an
// AnimatorController) on its scene object. It keeps each layer's current
// state and normalised time and the controller's parameter values; the
// AnimationSystem advances every enabled animator once per frame, after the
// components' EachFrame and the routines (see World.h), by game time × speed
// (or real time × speed with useUnscaledTime).
//
// Per layer and update: the current state's time advances, the state events
// the playhead passes are raised in time order, then at most one transition
// fires (any-state transitions first, then the state's own, in order). A
// state entered by a transition starts advancing in the next update.
// Play switches at once, without blending, and never raises events itself.
//
// Nothing is drawn here: GetPose tells the renderer what to draw; headless
// runs advance states the same way.
//
// Misuse is logged, never fatal: a missing state or layer refuses the call
// with a warning; a missing parameter, or one of another type, is ignored
// (reads give 0 / false) and warned about once per name and animator.
//
// Ownership: the controller is shared, read-only data (many soldiers play
// the same one); the animator keeps it alive while it uses it.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimatorController.h"
#include "engine/animation/Pose.h"
#include "engine/core/Callback.h"
#include "engine/core/Component.h"

namespace engine {

template <typename T>
class ComponentType;

// A state event being raised. The views point into the controller and are
// valid only during the callback.
struct AnimatorEvent {
  std::string_view name;
  std::string_view state;
  int layer = 0;
  // The event's time in the state (0..1).
  float normalizedTime = 0.0f;
};

// A snapshot of a layer's current state. `name` points into the controller
// and stays valid until the controller is replaced.
struct AnimatorStateInfo {
  std::string_view name;
  float normalizedTime = 0.0f;
  // Seconds of one play at speed 1.
  float length = 0.0f;
  bool loop = false;
  PoseKind pose = PoseKind::None;
};

class Animator : public Component {
 public:
  Animator() = default;
  explicit Animator(std::shared_ptr<const AnimatorController> controller);

  // --- Designer-set ---------------------------------------------------------
  // Multiplies the playback of every layer; below 0 counts as 0.
  float speed = 1.0f;
  // Advance on real time (unaffected by slow motion and pause).
  bool useUnscaledTime = false;
  // The state to start in instead of the default one: played (as Play, on
  // the first layer that has it) when the animator is created, after its
  // fields are set. Empty: every layer starts in its default state. An
  // unknown state is warned about and the defaults stay.
  std::string startState;

  // Content: "controller" (a controller's name, AnimatorControllerField.h),
  // "speed", "useUnscaledTime", "startState"; operations Play(state),
  // SetTrigger(name), ResetTrigger(name).
  static void Describe(ComponentType<Animator>& type);

  // Raised for each state event the playhead passes (see AnimatorEvent). A
  // callback may call Play, set parameters or destroy the object; a Play on
  // the layer being updated ends that layer's update (no transition follows).
  CallbackList<const AnimatorEvent&> StateEvents;

  // --- Controller -------------------------------------------------------------
  // Replaces the controller and resets everything to its start: parameters
  // at their defaults, triggers unset, each layer in its default state at
  // time 0. Null leaves the animator without states (every query is empty).
  // Broken transitions (missing state or parameter, unusable test) are
  // skipped; Validate reports them.
  void SetController(std::shared_ptr<const AnimatorController> controller);
  const AnimatorController* Controller() const { return controller_.get(); }
  bool HasController() const { return controller_ != nullptr; }

  // --- Playing ----------------------------------------------------------------
  // Switches `layer` (-1: the first layer that has the state) to the state at
  // once, at `normalizedTime` (below 0 counts as 0). Returns false, with a
  // warning, when there is no such state or layer.
  bool Play(std::string_view stateName, int layer = -1, float normalizedTime = 0.0f);

  // --- Parameters -------------------------------------------------------------
  void SetFloat(std::string_view name, float value);
  void SetInteger(std::string_view name, int value);
  void SetBool(std::string_view name, bool value);
  // Sets a trigger: it stays set until a transition that tests it fires, or
  // ResetTrigger.
  void SetTrigger(std::string_view name);
  void ResetTrigger(std::string_view name);
  float GetFloat(std::string_view name) const;
  int GetInteger(std::string_view name) const;
  // A Bool's value, or whether a Trigger is set.
  bool GetBool(std::string_view name) const;
  bool HasParameter(std::string_view name) const;

  // --- State queries ----------------------------------------------------------
  // The current state's name on `layer`; empty without controller or layer.
  std::string_view GetCurrentStateName(int layer = 0) const;
  bool IsInState(std::string_view stateName, int layer = 0) const;
  // Played fraction of the current state: integer part = completed repeats.
  float GetNormalizedTime(int layer = 0) const;
  AnimatorStateInfo GetCurrentStateInfo(int layer = 0) const;
  // What to draw for `layer`: the current state's pose and its phase.
  Pose GetPose(int layer = 0) const;

  int LayerCount() const { return static_cast<int>(layers_.size()); }
  // Index of the layer of that name, or -1.
  int GetLayerIndex(std::string_view layerName) const;
  float GetLayerWeight(int layer) const;
  // Layer 0 always has weight 1; other weights are clamped to 0..1.
  void SetLayerWeight(int layer, float weight);

  // --- Stepping ----------------------------------------------------------------
  // Advances every layer by `seconds` of this animator's clock (before speed).
  // The AnimationSystem calls it once per frame; tools may call it directly.
  void Advance(float seconds);

 protected:
  void OnCreated() override;
  void OnEnabled() override;
  void OnDisabled() override;

 private:
  struct Condition {
    AnimatorConditionMode mode;
    int parameter;
    float threshold;
  };
  struct Transition {
    int destination;
    std::vector<Condition> conditions;
    bool hasExitTime;
    double exitTime;
    double offset;
    bool canTransitionToSelf;
  };
  struct CompiledState {
    std::vector<Transition> transitions;
    std::vector<std::size_t> eventOrder;  // indices of events by time
  };
  struct Layer {
    std::vector<CompiledState> states;
    std::vector<Transition> anyState;
    int state = -1;
    double time = 0.0;  // double: looping states run for hours
    float weight = 1.0f;
    std::uint64_t serial = 0;  // bumped by every switch of state
  };
  struct Value {
    AnimatorParameterType type;
    float f = 0.0f;
    int i = 0;
    bool b = false;  // Bool, or a set Trigger
  };

  void Compile();
  std::vector<Transition> CompileTransitions(int layer,
                                             const std::vector<AnimatorTransition>& from) const;
  void AdvanceLayer(int layerIndex, double seconds);
  void RaiseEvents(int layerIndex, double from, double to);
  bool Holds(const Transition& t, bool loop, double from, double to) const;
  void Fire(Layer& layer, const Transition& t);
  const AnimatorState* CurrentState(int layer) const;
  // The parameter's value if it exists with one of the allowed types; else
  // null after a warning (once per name).
  Value* Param(std::string_view name, std::initializer_list<AnimatorParameterType> types,
               std::string_view operation);
  const Value* Param(std::string_view name, std::initializer_list<AnimatorParameterType> types,
                     std::string_view operation) const;
  void WarnOnce(std::string_view name, std::string_view text) const;

  std::shared_ptr<const AnimatorController> controller_;
  std::vector<Layer> layers_;
  std::vector<Value> values_;
  std::uint64_t epoch_ = 0;  // bumped by every SetController
  mutable std::vector<std::string> warned_;
};

}  // namespace engine
