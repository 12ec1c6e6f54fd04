#pragma once
// Log lines of components, in the game's "[{0}]: {1}" form: the component's
// display text ("ObjectName (TypeName)") and the message.
// WorldToScreenPointProjected comes with the cameras (render data).

#include "engine/core/Component.h"

#include <string_view>

namespace Extensions {

class EngineExtensions {
 public:
  static void Log(const engine::Component& component, std::string_view message);
  static void LogWarning(const engine::Component& component, std::string_view message);
  static void LogError(const engine::Component& component, std::string_view message);
  // For code that is not a component: `source` stands for {0}.
  static void Log(std::string_view source, std::string_view message);
  static void LogWarning(std::string_view source, std::string_view message);
  static void LogError(std::string_view source, std::string_view message);
};

}  // namespace Extensions
