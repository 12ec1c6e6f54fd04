/*
 * Finds parameters and states by name and checks a controller's content for mistakes. Validate
 * walks parameters, then each layer's states, events and transitions, and hands what it finds to
 * one Checker, which remembers that something failed and passes the text on to the caller's list
 * or the log. The transition check leans on the same FindState and FindParameter lookups, plus
 * ConditionModeFits for the type rule. The controller is only read, so checking changes nothing in
 * it.
 */
#include "engine/animation/AnimatorController.h"

#include <set>

#include "engine/log/Log.h"

namespace engine {

int AnimatorController::FindParameter(std::string_view parameterName) const {
  for (std::size_t i = 0; i < parameters.size(); ++i) {
    // The first match wins, so of two parameters with one name the later can't be reached by name.
    if (parameters[i].name == parameterName) return static_cast<int>(i);
  }
  return -1;
}

int AnimatorController::FindState(int layer, std::string_view stateName) const {
  // Tested before the cast below: a negative layer turned into size_t would become a huge index
  // and read outside the vector.
  if (layer < 0 || layer >= static_cast<int>(layers.size())) return -1;
  const auto& states = layers[static_cast<std::size_t>(layer)].states;
  for (std::size_t i = 0; i < states.size(); ++i) {
    if (states[i].name == stateName) return static_cast<int>(i);
  }
  return -1;
}

// IfNot takes a Bool but not a Trigger, and the equality modes take an Int but not a Float. The
// return after the switch is reached only by a value that is none of the enumerators.
bool ConditionModeFits(AnimatorConditionMode mode, AnimatorParameterType type) {
  switch (mode) {
    case AnimatorConditionMode::If:
      return type == AnimatorParameterType::Bool || type == AnimatorParameterType::Trigger;
    case AnimatorConditionMode::IfNot:
      return type == AnimatorParameterType::Bool;
    case AnimatorConditionMode::Greater:
    case AnimatorConditionMode::Less:
      return type == AnimatorParameterType::Float || type == AnimatorParameterType::Int;
    case AnimatorConditionMode::Equals:
    case AnimatorConditionMode::NotEqual:
      return type == AnimatorParameterType::Int;
  }
  return false;
}

namespace {

// Collects the errors of one controller under one heading.
class Checker {
 public:
  // Keeps a reference and a pointer, not copies, so the controller and the list must outlive the
  // checker.
  Checker(const AnimatorController& c, std::vector<std::string>* problems)
      : c_(c), problems_(problems) {}

  void Error(std::string_view what) {
    // Set before the output is chosen, so Ok() gives the same answer whether errors are listed or
    // logged.
    ok_ = false;
    if (problems_ != nullptr) {
      problems_->emplace_back(what);
    } else {
      Log::Errorf("[AnimatorController]: {0}: {1}", c_.name.empty() ? "(unnamed)" : c_.name, what);
    }
  }

  // A missing destination doesn't end the check: the conditions are still tested, so one
  // transition can yield several errors.
  void Transition(int layer, std::string_view from, const AnimatorTransition& t) {
    if (c_.FindState(layer, t.destination) < 0) {
      Error(fmt::format("transition from \"{0}\" goes to missing state \"{1}\"", from,
                        t.destination));
    }
    for (const AnimatorCondition& cond : t.conditions) {
      const int p = c_.FindParameter(cond.parameter);
      if (p < 0) {
        Error(fmt::format("transition from \"{0}\" tests missing parameter \"{1}\"", from,
                          cond.parameter));
      } else if (!ConditionModeFits(cond.mode, c_.parameters[static_cast<std::size_t>(p)].type)) {
        Error(fmt::format("transition from \"{0}\" cannot test parameter \"{1}\" that way", from,
                          cond.parameter));
      }
    }
  }

  bool Ok() const { return ok_; }

 private:
  const AnimatorController& c_;
  std::vector<std::string>* problems_;
  bool ok_ = true;
};

}  // namespace

bool Validate(const AnimatorController& controller, std::vector<std::string>* problems) {
  Checker check(controller, problems);
  // The views point into the controller's own strings, which stay put because the controller is
  // const here.
  std::set<std::string_view> parameterNames;
  for (const AnimatorParameter& p : controller.parameters) {
    // insert reports false when the name is already in the set, so a name used three times gives
    // two errors.
    if (!parameterNames.insert(p.name).second) {
      check.Error(fmt::format("parameter \"{0}\" is declared twice", p.name));
    }
  }
  if (controller.layers.empty()) check.Error("has no layers");
  for (std::size_t li = 0; li < controller.layers.size(); ++li) {
    const AnimatorLayer& layer = controller.layers[li];
    const int layerIndex = static_cast<int>(li);
    if (layer.states.empty()) {
      check.Error(fmt::format("layer \"{0}\" has no states", layer.name));
      // Without states, the default state and each any-state destination would also be reported as
      // missing, repeating the one real cause.
      continue;
    }
    std::set<std::string_view> stateNames;
    for (const AnimatorState& s : layer.states) {
      if (!stateNames.insert(s.name).second) {
        check.Error(fmt::format("layer \"{0}\" has two states named \"{1}\"", layer.name, s.name));
      }
      // Written as a negated comparison so that NaN, which compares false with everything, is
      // reported too. The event range test below does the same.
      if (!(s.length > 0.0f)) {
        check.Error(fmt::format("state \"{0}\" has no length (plays for 1 s)", s.name));
      }
      for (const StateEvent& e : s.events) {
        if (!(e.normalizedTime >= 0.0f && e.normalizedTime <= 1.0f)) {
          check.Error(fmt::format("state \"{0}\" has event \"{1}\" outside 0..1", s.name, e.name));
        }
      }
      for (const AnimatorTransition& t : s.transitions) check.Transition(layerIndex, s.name, t);
    }
    if (!layer.defaultState.empty() && controller.FindState(layerIndex, layer.defaultState) < 0) {
      check.Error(fmt::format("layer \"{0}\" starts in missing state \"{1}\"", layer.name,
                              layer.defaultState));
    }
    for (const AnimatorTransition& t : layer.anyStateTransitions) {
      check.Transition(layerIndex, "any state", t);
    }
  }
  return check.Ok();
}

}  // namespace engine
