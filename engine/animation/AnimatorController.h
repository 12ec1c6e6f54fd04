#pragma once
// An animation state machine described as data: parameters, and layers of
// named states joined by transitions. An Animator plays one; many animators
// may share one controller, which none of them changes.
//
// Built in code as plain structs with vectors:
//
//   AnimatorController c;
//   c.parameters = {AnimatorParameter::Int("State"), AnimatorParameter::Trigger("Dead")};
//   AnimatorLayer& base = c.layers.emplace_back();
//   base.states.push_back({.name = "Idle", .length = 2, .loop = true, .pose = PoseKind::Idle});
//   base.states.push_back({.name = "Dead", .length = 1.5f, .pose = PoseKind::Dead});
//   base.anyStateTransitions.push_back({.destination = "Dead",
//       .conditions = {{AnimatorConditionMode::If, "Dead"}}});
//
// or read from content with AnimatorControllerFromJson (AnimatorControllerJson.h).
//
// Times: a state's length is in seconds of the animator's clock (game time,
// or real time for an animator set to unscaled time); every other time here
// is a normalised time, the played fraction of the state (0 at its start,
// 1 at its end, n + f in the n-th repeat of a looping state).

#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/Pose.h"

namespace engine {

enum class AnimatorParameterType { Float, Int, Bool, Trigger };

struct AnimatorParameter {
  std::string name{};
  AnimatorParameterType type = AnimatorParameterType::Float;
  // The starting value: read as a number for Float and Int (rounded), as
  // "non-zero" for Bool; triggers always start unset.
  float defaultValue = 0.0f;

  static AnimatorParameter Float(std::string name, float value = 0.0f) {
    return {std::move(name), AnimatorParameterType::Float, value};
  }
  static AnimatorParameter Int(std::string name, int value = 0) {
    return {std::move(name), AnimatorParameterType::Int, static_cast<float>(value)};
  }
  static AnimatorParameter Bool(std::string name, bool value = false) {
    return {std::move(name), AnimatorParameterType::Bool, value ? 1.0f : 0.0f};
  }
  static AnimatorParameter Trigger(std::string name) {
    return {std::move(name), AnimatorParameterType::Trigger, 0.0f};
  }
};

// How a condition tests its parameter:
//   If, IfNot          a Bool is true / false; If on a Trigger: the trigger is set
//   Greater, Less      a Float or Int is strictly above / below the threshold
//   Equals, NotEqual   an Int is / is not the threshold (rounded)
enum class AnimatorConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

struct AnimatorCondition {
  AnimatorConditionMode mode = AnimatorConditionMode::If;
  std::string parameter{};
  float threshold = 0.0f;
};

// A way out of a state. It fires when every condition holds and, with an
// exit time, when the state has played to `exitTime`:
// - a state that does not loop: once its normalised time is at least
//   exitTime (checked every update from then on);
// - a looping state: in the update in which its normalised time passes
//   exitTime, exitTime + 1, exitTime + 2, ... (so conditions that fail at
//   one pass are tried again one loop later).
// A transition without exit time and without conditions fires at the first
// update in its state. Firing switches at once (no blending) and clears the
// triggers its conditions use.
struct AnimatorTransition {
  std::string destination{};
  std::vector<AnimatorCondition> conditions{};
  bool hasExitTime = false;
  float exitTime = 1.0f;
  // The destination's normalised time on entry.
  float offset = 0.0f;
  // Only for transitions from any state: whether it may fire while the
  // destination is already the current state (restarting it).
  bool canTransitionToSelf = false;
};

// A named moment of a state. It is raised when the state's playhead moves
// over `normalizedTime` (in every repeat of a looping state).
struct StateEvent {
  float normalizedTime = 0.0f;
  std::string name{};
};

struct AnimatorState {
  std::string name{};
  // Seconds one play of the state lasts at speed 1. A length of 0 or less
  // plays for 1 s, as an empty state does.
  float length = 1.0f;
  bool loop = false;
  // Playback speed multiplier of this state; below 0 counts as 0.
  float speed = 1.0f;
  // What the renderer draws while the state plays.
  PoseKind pose = PoseKind::None;
  std::vector<StateEvent> events{};
  // Tried in order after the layer's any-state transitions; the first that
  // fires wins.
  std::vector<AnimatorTransition> transitions{};
};

struct AnimatorLayer {
  std::string name = "Base Layer";
  // Blend weight for the renderer (layer 0 is always drawn fully).
  float weight = 1.0f;
  std::vector<AnimatorState> states{};
  // The state the layer starts in; empty means the first state.
  std::string defaultState{};
  // Tried before the current state's own transitions.
  std::vector<AnimatorTransition> anyStateTransitions{};
};

struct AnimatorController {
  std::string name{};
  std::vector<AnimatorParameter> parameters{};
  std::vector<AnimatorLayer> layers{};

  // Index of the parameter or state of that name, or -1.
  int FindParameter(std::string_view parameterName) const;
  int FindState(int layer, std::string_view stateName) const;
};

// Whether a condition of that mode can test a parameter of that type.
bool ConditionModeFits(AnimatorConditionMode mode, AnimatorParameterType type);

// Checks a controller for content errors and logs each one, naming the
// controller: a layer without states, duplicate state or parameter names, a
// default state or transition destination that does not exist, a condition
// on a missing parameter or one its mode cannot test (Equals on a Float,
// Greater on a Bool, ...), an event outside 0..1. Returns true when there is
// none. An animator plays a controller with errors anyway, skipping the
// broken transitions. With `problems`, each error is appended there instead
// of being logged (content checks report them as the file's errors).
bool Validate(const AnimatorController& controller, std::vector<std::string>* problems = nullptr);

}  // namespace engine
