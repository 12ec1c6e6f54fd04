/*
 * Runs layered state machines over a shared, read-only controller. Setting a controller compiles
 * its names into indices, so the per-frame path does no lookups by name. Each advance then goes
 * layer by layer: move the time, raise the events passed, test the transitions. Parameter values
 * are shared by all layers, so a trigger one layer uses up is gone for the next. Callbacks can
 * change things midway: epoch_ moves when the layers are rebuilt, a layer's serial when its state
 * is switched, and the advance stops where it sees either.
 */
#include "engine/animation/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/AnimationSystem.h"
#include "engine/animation/AnimatorControllerField.h"
#include "engine/reflect/ComponentRegistry.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/math/Mathf.h"

// Sections: set-up and controller compile; playing and parameters; queries;
// the per-frame advance (time, events, transitions).

namespace engine {
namespace {

// Repeats of a looping state whose events one update raises at most: a
// state far shorter than a frame would otherwise flood its listeners.
constexpr double kMaxEventRepeatsPerUpdate = 64.0;

// A length of zero or below counts as one second, which keeps the division in AdvanceLayer
// defined.
float EffectiveLength(const AnimatorState& s) {
  return s.length > 0.0f ? s.length : 1.0f;
}

std::string_view ParameterTypeName(AnimatorParameterType t) {
  switch (t) {
    case AnimatorParameterType::Float:
      return "Float";
    case AnimatorParameterType::Int:
      return "Int";
    case AnimatorParameterType::Bool:
      return "Bool";
    case AnimatorParameterType::Trigger:
      return "Trigger";
  }
  return "?";
}

}  // namespace

// --- Set-up ---------------------------------------------------------------------

Animator::Animator(std::shared_ptr<const AnimatorController> controller) {
  SetController(std::move(controller));
}

void Animator::Describe(ComponentType<Animator>& type) {
  // The controller goes in through its setter, since assigning controller_ alone would leave
  // layers_ and values_ compiled from the old one.
  type.Property("controller", &Animator::SetController)
      .Field("speed", &Animator::speed)
      .Field("useUnscaledTime", &Animator::useUnscaledTime)
      .Field("startState", &Animator::startState);
  type.Operation("Play", [](Animator& a, const std::string& state) { a.Play(state); })
      .Operation("SetTrigger", [](Animator& a, const std::string& name) { a.SetTrigger(name); })
      .Operation("ResetTrigger",
                 [](Animator& a, const std::string& name) { a.ResetTrigger(name); });
}

void Animator::OnCreated() {
  if (!startState.empty()) Play(startState);
}

void Animator::OnEnabled() {
  AnimationSystem::In(GetWorld()).Add(*this);
}

void Animator::OnDisabled() {
  AnimationSystem::In(GetWorld()).Remove(*this);
}

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
  controller_ = std::move(controller);
  warned_.clear();
  Compile();
}

// Rebuilds all run-time state. values_ runs parallel to the controller's parameters and each
// layer's states to the source states, so one index serves both sides. Parameters must come first,
// because CompileTransitions reads their types from values_.
void Animator::Compile() {
  ++epoch_;
  layers_.clear();
  values_.clear();
  if (!controller_) return;
  for (const AnimatorParameter& p : controller_->parameters) {
    Value v{p.type};
    v.f = p.type == AnimatorParameterType::Float ? p.defaultValue : 0.0f;
    v.i = p.type == AnimatorParameterType::Int ? static_cast<int>(std::lround(p.defaultValue)) : 0;
    v.b = p.type == AnimatorParameterType::Bool && p.defaultValue != 0.0f;
    values_.push_back(v);
  }
  const auto& layers = controller_->layers;
  layers_.resize(layers.size());
  for (std::size_t li = 0; li < layers.size(); ++li) {
    const int layerIndex = static_cast<int>(li);
    const AnimatorLayer& source = layers[li];
    Layer& layer = layers_[li];
    layer.weight = li == 0 ? 1.0f : Clamp01(source.weight);
    layer.anyState = CompileTransitions(layerIndex, source.anyStateTransitions);
    for (const AnimatorState& s : source.states) {
      CompiledState& cs = layer.states.emplace_back();
      cs.transitions = CompileTransitions(layerIndex, s.transitions);
      for (std::size_t e = 0; e < s.events.size(); ++e) cs.eventOrder.push_back(e);
      // Sorts indices rather than the events themselves, as the controller is read-only and may be
      // shared. The stable sort keeps events at the same time in their listed order.
      std::stable_sort(cs.eventOrder.begin(), cs.eventOrder.end(),
                       [&s](std::size_t a, std::size_t b) {
                         return s.events[a].normalizedTime < s.events[b].normalizedTime;
                       });
    }
    if (!source.states.empty()) {
      const int def = controller_->FindState(layerIndex, source.defaultState);
      // A missing default state falls back to the first one. A layer without states skips this and
      // keeps -1, which AdvanceLayer and CurrentState treat as nothing to play.
      layer.state = def >= 0 ? def : 0;
    }
  }
}

// Resolves names to indices. One bad condition drops the whole transition, because leaving out
// just that condition would let the transition fire more easily.
std::vector<Animator::Transition> Animator::CompileTransitions(
    int layer, const std::vector<AnimatorTransition>& from) const {
  std::vector<Transition> out;
  for (const AnimatorTransition& t : from) {
    Transition c{controller_->FindState(layer, t.destination),
                 {},
                 t.hasExitTime,
                 static_cast<double>(t.exitTime),
                 std::max(0.0, static_cast<double>(t.offset)),
                 t.canTransitionToSelf};
    bool usable = c.destination >= 0;
    for (const AnimatorCondition& cond : t.conditions) {
      const int p = controller_->FindParameter(cond.parameter);
      if (p < 0 || !ConditionModeFits(cond.mode, values_[static_cast<std::size_t>(p)].type)) {
        usable = false;
        break;
      }
      c.conditions.push_back({cond.mode, p, cond.threshold});
    }
    if (usable) out.push_back(std::move(c));
  }
  return out;
}

// --- Playing --------------------------------------------------------------------

bool Animator::Play(std::string_view stateName, int layer, float normalizedTime) {
  if (!controller_) {
    Log::Warningf("[{0}]: Play(\"{1}\"): no controller", DisplayName(), stateName);
    return false;
  }
  int state = -1;
  if (layer < 0) {
    // The search also writes the layer it found back into `layer`, which indexes layers_ below. If
    // no layer has the state, `layer` stays negative, but the check on `state` returns first.
    for (int l = 0; l < LayerCount() && state < 0; ++l) {
      state = controller_->FindState(l, stateName);
      if (state >= 0) layer = l;
    }
  } else if (layer >= LayerCount()) {
    Log::Warningf("[{0}]: Play(\"{1}\"): no layer {2}", DisplayName(), stateName, layer);
    return false;
  } else {
    state = controller_->FindState(layer, stateName);
  }
  if (state < 0) {
    Log::Warningf("[{0}]: Play: no state \"{1}\"", DisplayName(), stateName);
    return false;
  }
  Layer& l = layers_[static_cast<std::size_t>(layer)];
  l.state = state;
  l.time = normalizedTime > 0.0f ? normalizedTime : 0.0;  // also turns NaN into 0
  // Counted even when the state is the one already playing, so AdvanceLayer notices a restart from
  // an event callback.
  ++l.serial;
  return true;
}

// --- Parameters ------------------------------------------------------------------

void Animator::WarnOnce(std::string_view name, std::string_view text) const {
  if (std::find(warned_.begin(), warned_.end(), name) != warned_.end()) return;
  warned_.emplace_back(name);
  Log::Warningf("[{0}]: {1}", DisplayName(), text);
}

const Animator::Value* Animator::Param(std::string_view name,
                                       std::initializer_list<AnimatorParameterType> types,
                                       std::string_view operation) const {
  const int index = controller_ ? controller_->FindParameter(name) : -1;
  if (index < 0) {
    WarnOnce(name, fmt::format("{0}: no parameter \"{1}\"", operation, name));
    return nullptr;
  }
  const Value& v = values_[static_cast<std::size_t>(index)];
  if (std::find(types.begin(), types.end(), v.type) == types.end()) {
    WarnOnce(name, fmt::format("{0}: parameter \"{1}\" is of type {2}", operation, name,
                               ParameterTypeName(v.type)));
    return nullptr;
  }
  return &v;
}

Animator::Value* Animator::Param(std::string_view name,
                                 std::initializer_list<AnimatorParameterType> types,
                                 std::string_view operation) {
  return const_cast<Value*>(std::as_const(*this).Param(name, types, operation));
}

void Animator::SetFloat(std::string_view name, float value) {
  if (Value* v = Param(name, {AnimatorParameterType::Float}, "SetFloat")) v->f = value;
}
void Animator::SetInteger(std::string_view name, int value) {
  if (Value* v = Param(name, {AnimatorParameterType::Int}, "SetInteger")) v->i = value;
}
void Animator::SetBool(std::string_view name, bool value) {
  if (Value* v = Param(name, {AnimatorParameterType::Bool}, "SetBool")) v->b = value;
}
void Animator::SetTrigger(std::string_view name) {
  if (Value* v = Param(name, {AnimatorParameterType::Trigger}, "SetTrigger")) v->b = true;
}
void Animator::ResetTrigger(std::string_view name) {
  if (Value* v = Param(name, {AnimatorParameterType::Trigger}, "ResetTrigger")) v->b = false;
}
float Animator::GetFloat(std::string_view name) const {
  const Value* v = Param(name, {AnimatorParameterType::Float}, "GetFloat");
  return v ? v->f : 0.0f;
}
int Animator::GetInteger(std::string_view name) const {
  const Value* v = Param(name, {AnimatorParameterType::Int}, "GetInteger");
  return v ? v->i : 0;
}
bool Animator::GetBool(std::string_view name) const {
  const Value* v =
      Param(name, {AnimatorParameterType::Bool, AnimatorParameterType::Trigger}, "GetBool");
  return v ? v->b : false;
}
bool Animator::HasParameter(std::string_view name) const {
  return controller_ && controller_->FindParameter(name) >= 0;
}

// --- Queries ---------------------------------------------------------------------

const AnimatorState* Animator::CurrentState(int layer) const {
  if (!controller_ || layer < 0 || layer >= LayerCount()) return nullptr;
  const Layer& l = layers_[static_cast<std::size_t>(layer)];
  if (l.state < 0) return nullptr;
  return &controller_->layers[static_cast<std::size_t>(layer)]
              .states[static_cast<std::size_t>(l.state)];
}

std::string_view Animator::GetCurrentStateName(int layer) const {
  const AnimatorState* s = CurrentState(layer);
  return s ? std::string_view(s->name) : std::string_view();
}

bool Animator::IsInState(std::string_view stateName, int layer) const {
  const AnimatorState* s = CurrentState(layer);
  return s != nullptr && s->name == stateName;
}

float Animator::GetNormalizedTime(int layer) const {
  if (CurrentState(layer) == nullptr) return 0.0f;
  return static_cast<float>(layers_[static_cast<std::size_t>(layer)].time);
}

AnimatorStateInfo Animator::GetCurrentStateInfo(int layer) const {
  const AnimatorState* s = CurrentState(layer);
  if (s == nullptr) return {};
  return {s->name, GetNormalizedTime(layer), EffectiveLength(*s), s->loop, s->pose};
}

Pose Animator::GetPose(int layer) const {
  const AnimatorState* s = CurrentState(layer);
  if (s == nullptr) return {};
  const double t = layers_[static_cast<std::size_t>(layer)].time;
  // A looping state at 2.25 gives phase 0.25, while one that doesn't loop holds its end: 1.7 gives
  // 1.
  const double phase = s->loop ? t - std::floor(t) : std::min(t, 1.0);
  return {s->pose, static_cast<float>(phase)};
}

int Animator::GetLayerIndex(std::string_view layerName) const {
  if (!controller_) return -1;
  for (std::size_t i = 0; i < controller_->layers.size(); ++i) {
    if (controller_->layers[i].name == layerName) return static_cast<int>(i);
  }
  return -1;
}

float Animator::GetLayerWeight(int layer) const {
  if (layer < 0 || layer >= LayerCount()) return 0.0f;
  return layers_[static_cast<std::size_t>(layer)].weight;
}

void Animator::SetLayerWeight(int layer, float weight) {
  if (layer <= 0 || layer >= LayerCount()) return;
  layers_[static_cast<std::size_t>(layer)].weight = Clamp01(weight);
}

// --- Advance -----------------------------------------------------------------------

void Animator::Advance(float seconds) {
  if (!controller_) return;
  // Negative and NaN times become zero. The layers are still visited then, so transitions can fire
  // while time stands still.
  const double dt = seconds > 0.0f ? seconds : 0.0;
  // Event callbacks may replace the controller; keep the old one alive until
  // this update is over and stop once it has changed.
  const std::shared_ptr<const AnimatorController> keep = controller_;
  const std::uint64_t epoch = epoch_;
  for (int l = 0; l < LayerCount() && epoch_ == epoch; ++l) AdvanceLayer(l, dt);
}

void Animator::AdvanceLayer(int layerIndex, double seconds) {
  Layer& layer = layers_[static_cast<std::size_t>(layerIndex)];
  if (layer.state < 0) return;
  // This points into the controller, which Advance keeps alive, so it stays usable after a
  // callback; the Layer reference doesn't, as Compile clears layers_.
  const AnimatorState& state = *CurrentState(layerIndex);
  // Normalised time per second: with speed 2, state speed 1 and a length of 4 seconds the rate is
  // 0.5, so a 0.1 second step adds 0.05.
  const double rate = std::max(0.0f, speed) * std::max(0.0f, state.speed) / EffectiveLength(state);
  const double from = layer.time;
  const double to = from + seconds * rate;
  // Stored before events are raised, so callbacks read the new time and a Play from a callback
  // isn't overwritten afterwards.
  layer.time = to;

  if (to > from && !state.events.empty()) {
    const std::uint64_t epoch = epoch_;
    const std::uint64_t serial = layer.serial;
    RaiseEvents(layerIndex, from, to);
    // A callback that replaced the controller (layers_ rebuilt) or played
    // another state has ended this layer's update.
    if (epoch_ != epoch || layers_[static_cast<std::size_t>(layerIndex)].serial != serial) return;
  }

  Layer& current = layers_[static_cast<std::size_t>(layerIndex)];
  for (const Transition& t : current.anyState) {
    // Without this, an any-state transition whose conditions stay true would re-enter its own
    // destination on every update and hold it at its offset.
    if (!t.canTransitionToSelf && t.destination == current.state) continue;
    if (Holds(t, state.loop, from, to)) {
      Fire(current, t);
      return;
    }
  }
  for (const Transition& t : current.states[static_cast<std::size_t>(current.state)].transitions) {
    if (Holds(t, state.loop, from, to)) {
      Fire(current, t);
      return;
    }
  }
}

// Collects the events first and invokes them afterwards, because a callback may rebuild layers_
// and so invalidate `compiled`. The window is half-open so that consecutive updates raise an event
// on their shared boundary once: with updates 0.9 to 1.0 and 1.0 to 1.1, an event at 1.0 belongs
// to the second.
void Animator::RaiseEvents(int layerIndex, double from, double to) {
  const AnimatorState& state = *CurrentState(layerIndex);
  const CompiledState& compiled =
      layers_[static_cast<std::size_t>(layerIndex)]
          .states[static_cast<std::size_t>(layers_[static_cast<std::size_t>(layerIndex)].state)];
  // Copy what the callbacks need: they may replace the controller.
  struct Due {
    std::string name;
    float time;
  };
  std::vector<Due> due;
  // An event at time e of a looping state is due at e + k for each repeat k;
  // a state that does not loop has only k = 0. The window is [from, to).
  double firstRepeat = 0.0, lastRepeat = 0.0;
  if (state.loop) {
    // Starting one repeat early catches an event at 1.0: from 2.0 to 2.1 it is due at 2.0, which
    // is repeat 1 plus 1.0. After a very long step the second bound wins and the oldest repeats
    // are dropped: from 0 to 1000 it starts at repeat 936.
    firstRepeat = std::max(std::floor(from) - 1.0, std::floor(to) - kMaxEventRepeatsPerUpdate);
    lastRepeat = std::floor(to);
  }
  for (double k = firstRepeat; k <= lastRepeat; k += 1.0) {
    // Repeats run outside and the sorted events inside, which gives time order across a wrap: from
    // 0.8 to 1.3, events at 0.2 and 0.9 come out as 0.9, then 1.2.
    for (std::size_t index : compiled.eventOrder) {
      const StateEvent& e = state.events[index];
      const double at = k + e.normalizedTime;
      if (at >= from && at < to) due.push_back({e.name, e.normalizedTime});
    }
  }
  if (due.empty()) return;
  const std::string stateName = state.name;
  // The list is settled by now, so a callback that calls Play doesn't hold back the remaining
  // events of this window; they still carry the old state's name.
  for (const Due& d : due) StateEvents.Invoke(AnimatorEvent{d.name, stateName, layerIndex, d.time});
}

// All conditions must hold, and an empty list holds at once. The exit time is checked last,
// against the stretch of time this update covered.
bool Animator::Holds(const Transition& t, bool loop, double from, double to) const {
  for (const Condition& c : t.conditions) {
    const Value& v = values_[static_cast<std::size_t>(c.parameter)];
    const float number = v.type == AnimatorParameterType::Int ? static_cast<float>(v.i) : v.f;
    bool ok = false;
    switch (c.mode) {
      case AnimatorConditionMode::If:
        ok = v.b;
        break;
      case AnimatorConditionMode::IfNot:
        ok = !v.b;
        break;
      case AnimatorConditionMode::Greater:
        ok = number > c.threshold;
        break;
      case AnimatorConditionMode::Less:
        ok = number < c.threshold;
        break;
      case AnimatorConditionMode::Equals:
        ok = v.i == static_cast<int>(std::lround(c.threshold));
        break;
      case AnimatorConditionMode::NotEqual:
        ok = v.i != static_cast<int>(std::lround(c.threshold));
        break;
    }
    if (!ok) return false;
  }
  if (!t.hasExitTime) return true;
  // Once past its exit time, a state that doesn't loop stays eligible, so conditions that become
  // true later can still fire the transition.
  if (!loop) return to >= t.exitTime;
  // The first exitTime + k (k = 0, 1, ...) after `from`, reached by `to`.
  const double k = from < t.exitTime ? 0.0 : std::floor(from - t.exitTime) + 1.0;
  // With exit time 0.75, going from 1.7 to 1.8 gives k = 1 and a crossing at 1.75. Starting
  // exactly on 0.75 also gives 1.75, since the start is excluded. If the conditions fail in the
  // update that crosses, the transition waits for the next repeat.
  const double crossing = t.exitTime + k;
  return crossing > from && crossing <= to;
}

// Uses up just the triggers this transition tests, under If and IfNot alike; others stay set. They
// are cleared before any later layer is advanced, so a trigger tested on two layers can be taken
// by the lower one alone.
void Animator::Fire(Layer& layer, const Transition& t) {
  for (const Condition& c : t.conditions) {
    Value& v = values_[static_cast<std::size_t>(c.parameter)];
    if (v.type == AnimatorParameterType::Trigger) v.b = false;
  }
  layer.state = t.destination;
  layer.time = t.offset;
  ++layer.serial;
}

}  // namespace engine
