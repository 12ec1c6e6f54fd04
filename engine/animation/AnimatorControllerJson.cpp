/*
 * Turns a JSON document into an AnimatorController in two stages: shape first, then content. Read
 * drives a Reader from the top level down through layers, states, transitions and conditions, and
 * each step extends a path such as "/layers/0/states/1" used to place errors. A problem does not
 * stop the walk: the helpers record it and go on with fallbacks, and Read looks at the failed flag
 * at the end. Only a document that passes goes on to Validate, whose findings do not hold the
 * controller back. The public functions differ in how they parse text and whether problems are
 * logged or appended to a list.
 */
#include "engine/animation/AnimatorControllerJson.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/log/Log.h"

namespace engine {
namespace {

using nlohmann::json;

// Reads one document, recording the first problem with its place in it.
class Reader {
 public:
  // With `problems`, the first problem is appended there instead of logged.
  Reader(std::string_view source, std::vector<std::string>* problems)
      : source_(source), problems_(problems) {}

  bool Failed() const { return failed_; }

  // Only the first problem is reported, since later ones may just follow from it. An empty path
  // means the document itself and is shown as "/". The listed form leaves out the source, while
  // the logged form starts with it.
  void Fail(const std::string& where, std::string_view what) {
    if (!failed_) {
      if (problems_ != nullptr) {
        problems_->push_back(fmt::format("{0}: {1}", where.empty() ? "/" : where, what));
      } else {
        Log::Errorf("[AnimatorController]: {0}: {1}: {2}", source_, where.empty() ? "/" : where,
                    what);
      }
    }
    failed_ = true;
  }

  // The array at key (absent: empty); anything else fails.
  const json* Array(const json& object, const char* key, const std::string& where) {
    // The result is a pointer into the document, or to this shared empty array, which is static so
    // that the pointer stays valid after the return. Callers can loop over it without a null
    // check, and the document must live as long as they do.
    static const json kEmpty = json::array();
    const auto it = object.find(key);
    if (it == object.end()) return &kEmpty;
    if (!it->is_array()) {
      Fail(where + "/" + key, "expected an array");
      return &kEmpty;
    }
    return &*it;
  }

  // An absent key and a wrong type both give the fallback, but a wrong type always fails the
  // document while an absent key does so only when required. An explicit null counts as a wrong
  // type. For a missing key the path names the enclosing object, as there is no element to point
  // at.
  std::string String(const json& object, const char* key, const std::string& where, bool required,
                     std::string fallback = {}) {
    const auto it = object.find(key);
    if (it == object.end()) {
      if (required) Fail(where, std::string("missing \"") + key + "\"");
      return fallback;
    }
    if (!it->is_string()) {
      Fail(where + "/" + key, "expected a string");
      return fallback;
    }
    return it->get<std::string>();
  }

  // Integers and decimals both pass is_number, so "length": 2 and "length": 2.0 read alike. A
  // number in quotes fails.
  float Number(const json& object, const char* key, const std::string& where, float fallback) {
    const auto it = object.find(key);
    if (it == object.end()) return fallback;
    if (!it->is_number()) {
      Fail(where + "/" + key, "expected a number");
      return fallback;
    }
    return it->get<float>();
  }

  // Only JSON true and false are taken; 0 and 1 fail here.
  bool Bool(const json& object, const char* key, const std::string& where, bool fallback) {
    const auto it = object.find(key);
    if (it == object.end()) return fallback;
    if (!it->is_boolean()) {
      Fail(where + "/" + key, "expected true or false");
      return fallback;
    }
    return it->get<bool>();
  }

  // Guards each reader against a stray value: find on a non-object simply finds nothing, so
  // without this a 5 in a list would read as an object with its optional keys absent.
  bool Object(const json& value, const std::string& where) {
    if (value.is_object()) return true;
    Fail(where, "expected an object");
    return false;
  }

  AnimatorParameter Parameter(const json& j, const std::string& where) {
    AnimatorParameter p;
    if (!Object(j, where)) return p;
    p.name = String(j, "name", where, true);
    // A missing type means Float, the same as the struct's own default.
    const std::string type = String(j, "type", where, false, "Float");
    if (type == "Float") {
      p.type = AnimatorParameterType::Float;
    } else if (type == "Int") {
      p.type = AnimatorParameterType::Int;
    } else if (type == "Bool") {
      p.type = AnimatorParameterType::Bool;
    } else if (type == "Trigger") {
      p.type = AnimatorParameterType::Trigger;
    } else {
      Fail(where + "/type", "unknown parameter type \"" + type + "\"");
    }
    // The value is read without regard to the parameter's type: true on an Int is stored as 1, and
    // a number on a Bool is stored as it stands.
    const auto def = j.find("default");
    if (def != j.end()) {
      if (def->is_boolean()) {
        p.defaultValue = def->get<bool>() ? 1.0f : 0.0f;
      } else if (def->is_number()) {
        p.defaultValue = def->get<float>();
      } else {
        Fail(where + "/default", "expected a number or true/false");
      }
    }
    return p;
  }

  AnimatorCondition Condition(const json& j, const std::string& where) {
    AnimatorCondition c;
    if (!Object(j, where)) return c;
    static constexpr std::pair<const char*, AnimatorConditionMode> kModes[] = {
        {"If", AnimatorConditionMode::If},           {"IfNot", AnimatorConditionMode::IfNot},
        {"Greater", AnimatorConditionMode::Greater}, {"Less", AnimatorConditionMode::Less},
        {"Equals", AnimatorConditionMode::Equals},   {"NotEqual", AnimatorConditionMode::NotEqual},
    };
    const std::string mode = String(j, "mode", where, true);
    bool known = false;
    // Mode names are matched exactly, including case. Names in the table are distinct, so going on
    // after a match changes nothing.
    for (const auto& [name, value] : kModes) {
      if (mode == name) {
        c.mode = value;
        known = true;
      }
    }
    if (!known && !mode.empty()) Fail(where + "/mode", "unknown condition mode \"" + mode + "\"");
    c.parameter = String(j, "parameter", where, true);
    c.threshold = Number(j, "threshold", where, 0.0f);
    return c;
  }

  AnimatorTransition Transition(const json& j, const std::string& where) {
    AnimatorTransition t;
    if (!Object(j, where)) return t;
    t.destination = String(j, "to", where, true);
    const json* conditions = Array(j, "conditions", where);
    for (std::size_t i = 0; i < conditions->size(); ++i) {
      // The index goes into the path, so the third condition of "/layers/0/anyStateTransitions/1"
      // is reported under "/layers/0/anyStateTransitions/1/conditions/2".
      t.conditions.push_back(
          Condition((*conditions)[i], where + "/conditions/" + std::to_string(i)));
    }
    // Presence alone decides, so "exitTime": 0 still makes an exit time, while leaving the key out
    // makes none, even though exitTime then holds 1.
    t.hasExitTime = j.contains("exitTime");
    t.exitTime = Number(j, "exitTime", where, 1.0f);
    t.offset = Number(j, "offset", where, 0.0f);
    t.canTransitionToSelf = Bool(j, "canTransitionToSelf", where, false);
    return t;
  }

  AnimatorState State(const json& j, const std::string& where) {
    AnimatorState s;
    if (!Object(j, where)) return s;
    s.name = String(j, "name", where, true);
    s.length = Number(j, "length", where, 1.0f);
    s.loop = Bool(j, "loop", where, false);
    s.speed = Number(j, "speed", where, 1.0f);
    const std::string pose = String(j, "pose", where, false, "none");
    // The lookup gives an empty result for an unknown name, which fails the document rather than
    // quietly drawing nothing. An absent key goes through the same lookup as "none".
    if (const auto kind = PoseKindFromName(pose)) {
      s.pose = *kind;
    } else {
      Fail(where + "/pose", "unknown pose \"" + pose + "\"");
    }
    const json* events = Array(j, "events", where);
    for (std::size_t i = 0; i < events->size(); ++i) {
      const json& e = (*events)[i];
      const std::string at = where + "/events/" + std::to_string(i);
      // Skipping the entry shifts later events down in the vector, which does no harm because the
      // failure already rules the document out. The paths use the JSON index and stay right.
      if (!Object(e, at)) continue;
      // Braces evaluate left to right, so if both keys are bad it is the time that gets reported.
      s.events.push_back({Number(e, "time", at, 0.0f), String(e, "name", at, true)});
    }
    const json* transitions = Array(j, "transitions", where);
    for (std::size_t i = 0; i < transitions->size(); ++i) {
      s.transitions.push_back(
          Transition((*transitions)[i], where + "/transitions/" + std::to_string(i)));
    }
    return s;
  }

  AnimatorLayer Layer(const json& j, const std::string& where) {
    AnimatorLayer l;
    if (!Object(j, where)) return l;
    // The fallback is the name the struct starts with, so that default is kept in one place.
    l.name = String(j, "name", where, false, l.name);
    l.weight = Number(j, "weight", where, 1.0f);
    // Left empty when absent, which stands for the layer's first state.
    l.defaultState = String(j, "defaultState", where, false);
    const json* states = Array(j, "states", where);
    for (std::size_t i = 0; i < states->size(); ++i) {
      l.states.push_back(State((*states)[i], where + "/states/" + std::to_string(i)));
    }
    const json* any = Array(j, "anyStateTransitions", where);
    for (std::size_t i = 0; i < any->size(); ++i) {
      l.anyStateTransitions.push_back(
          Transition((*any)[i], where + "/anyStateTransitions/" + std::to_string(i)));
    }
    return l;
  }

 private:
  // A copy, so the reader doesn't depend on the caller's view staying alive.
  std::string source_;
  std::vector<std::string>* problems_;
  bool failed_ = false;
};

std::optional<AnimatorController> Read(const json& document, std::string_view source,
                                       std::vector<std::string>* problems) {
  Reader reader(source, problems);
  AnimatorController c;
  // Stops at once, since a document that is no object has no keys to read. Object has already
  // recorded the problem.
  if (!reader.Object(document, "")) return std::nullopt;
  // An unnamed controller takes the source as its name, so Validate's log lines still tell which
  // content they concern.
  c.name = reader.String(document, "name", "", false, std::string(source));
  const json* parameters = reader.Array(document, "parameters", "");
  for (std::size_t i = 0; i < parameters->size(); ++i) {
    c.parameters.push_back(reader.Parameter((*parameters)[i], "/parameters/" + std::to_string(i)));
  }
  // Absent layers are no shape error: the loop runs zero times and Validate then reports that
  // there are none.
  const json* layers = reader.Array(document, "layers", "");
  for (std::size_t i = 0; i < layers->size(); ++i) {
    c.layers.push_back(reader.Layer((*layers)[i], "/layers/" + std::to_string(i)));
  }
  // Must come before Validate, which would otherwise report errors caused by the fallback values.
  if (reader.Failed()) return std::nullopt;
  // The result is dropped on purpose: the findings are already logged or listed, and the
  // controller is returned either way.
  Validate(c, problems);
  return c;
}

}  // namespace

std::optional<AnimatorController> AnimatorControllerFromJson(const json& document,
                                                             std::string_view source) {
  return Read(document, source, nullptr);
}

std::optional<AnimatorController> AnimatorControllerFromJsonText(std::string_view text,
                                                                 std::string_view source) {
  // With exceptions off, broken text yields a discarded value instead of a throw, which has to be
  // tested before the document is used.
  const json document = json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (document.is_discarded()) {
    Log::Errorf("[AnimatorController]: {0}: not valid JSON", source);
    return std::nullopt;
  }
  return AnimatorControllerFromJson(document, source);
}

std::optional<AnimatorController> AnimatorControllerFromJsonText(
    std::string_view text, std::string_view source, std::vector<std::string>& problems) {
  json document;
  try {
    // The throwing form is used here because the exception's text carries the line and column that
    // a content check wants to show.
    document = json::parse(text);
  } catch (const json::parse_error& e) {
    // what() is "[json.exception.parse_error.101] parse error at line 3, column 5: ...".
    std::string_view what = e.what();
    if (const std::size_t end = what.find("] "); end != std::string_view::npos) {
      what.remove_prefix(end + 2);
    }
    // Stores a copy, which is needed because the view points into the exception and that ends with
    // this block.
    problems.emplace_back(what);
    return std::nullopt;
  }
  return Read(document, source, &problems);
}

}  // namespace engine
