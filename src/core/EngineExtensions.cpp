#include "core/EngineExtensions.h"

#include "engine/log/Log.h"

namespace Extensions {

void EngineExtensions::Log(const engine::Component& component, std::string_view message) {
  Log(component.DisplayName(), message);
}
void EngineExtensions::LogWarning(const engine::Component& component, std::string_view message) {
  LogWarning(component.DisplayName(), message);
}
void EngineExtensions::LogError(const engine::Component& component, std::string_view message) {
  LogError(component.DisplayName(), message);
}
void EngineExtensions::Log(std::string_view source, std::string_view message) {
  engine::Log::Infof("[{0}]: {1}", source, message);
}
void EngineExtensions::LogWarning(std::string_view source, std::string_view message) {
  engine::Log::Warningf("[{0}]: {1}", source, message);
}
void EngineExtensions::LogError(std::string_view source, std::string_view message) {
  engine::Log::Errorf("[{0}]: {1}", source, message);
}

}  // namespace Extensions
