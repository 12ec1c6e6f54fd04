#pragma once
// Reads an AnimatorController from content JSON:
//
//   {"name": "Soldier",
//    "parameters": [{"name": "State", "type": "Int", "default": 0},
//                   {"name": "Dead", "type": "Trigger"}],
//    "layers": [{"name": "Base Layer", "defaultState": "Idle", "weight": 1,
//      "states": [{"name": "Idle", "length": 2, "loop": true, "speed": 1, "pose": "idle",
//                  "events": [{"time": 0.5, "name": "Step"}],
//                  "transitions": [{"to": "Walk", "exitTime": 0.9, "offset": 0,
//                    "conditions": [{"mode": "Equals", "parameter": "State", "threshold": 1}]}]}],
//      "anyStateTransitions": [{"to": "Dead", "canTransitionToSelf": false,
//                               "conditions": [{"mode": "If", "parameter": "Dead"}]}]}]}
//
// Every key but the names is optional and defaults as the structs do; a
// transition has an exit time exactly when "exitTime" is given. Parameter
// types: "Float", "Int", "Bool", "Trigger"; condition modes: "If", "IfNot",
// "Greater", "Less", "Equals", "NotEqual"; poses as in Pose.h.
//
// A document of the wrong shape (not an object, a string where a number
// belongs, an unknown type, mode or pose) gives no controller; each problem
// is logged with `source` and the place in the document. A well-formed
// controller is then checked with Validate, whose errors are logged but do
// not refuse it.

#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimatorController.h"

namespace engine {

std::optional<AnimatorController> AnimatorControllerFromJson(const nlohmann::json& document,
                                                             std::string_view source);
// Parses the text first; text that is not JSON is logged and gives no value.
std::optional<AnimatorController> AnimatorControllerFromJsonText(std::string_view text,
                                                                 std::string_view source);

// The same for content checks: nothing is logged; every problem is appended
// to `problems` as "place: problem" (the document's first problem of shape,
// or where the JSON text breaks, with line and column; then Validate's).
// A controller comes back when the shape is right, even with Validate
// problems; the caller decides whether those refuse it.
std::optional<AnimatorController> AnimatorControllerFromJsonText(
    std::string_view text, std::string_view source, std::vector<std::string>& problems);

}  // namespace engine
