/*
 * Formats log lines with their source in front, and projects world points to the screen even when
 * they lie behind the camera. The component overloads pass the display name on to the text
 * overloads.
 */
#include "core/EngineExtensions.h"

#include "engine/log/Log.h"
#include "engine/render/Camera.h"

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
  // The message is an argument, not part of the format string, so braces in it are printed as they
  // are.
  engine::Log::Infof("[{0}]: {1}", source, message);
}
void EngineExtensions::LogWarning(std::string_view source, std::string_view message) {
  engine::Log::Warningf("[{0}]: {1}", source, message);
}
void EngineExtensions::LogError(std::string_view source, std::string_view message) {
  engine::Log::Errorf("[{0}]: {1}", source, message);
}

engine::Vec2 EngineExtensions::WorldToScreenPointProjected(const engine::Camera& camera,
                                                           engine::Vec3 worldPos) {
  const engine::Transform& t = camera.GetTransform();
  const engine::Vec3 forward = t.Forward();
  // Signed depth along the view direction, negative behind the camera. Such a point is pushed
  // forward by 1.01 times its depth, which lands it just in front: depth -10 becomes -10 + 10.1 =
  // 0.1. Its sideways offset from the view axis is kept, so the result still tells which side it
  // lies on.
  const float d = engine::Dot(forward, worldPos - t.Position());
  const engine::Vec3 point = d > 0.0f ? worldPos : worldPos - forward * (d * 1.01f);
  const engine::Vec3 screen = camera.WorldToScreenPoint(point);
  return {screen.x, screen.y};
}

}  // namespace Extensions
