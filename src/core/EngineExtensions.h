#pragma once
// Log lines of components, in the game's "[{0}]: {1}" form: the component's
// display text ("ObjectName (TypeName)") and the message; and the screen
// projection that keeps off-screen markers on the correct side.

#include <string_view>

#include "engine/core/Component.h"
#include "engine/math/Vec2.h"
#include "engine/math/Vec3.h"

namespace engine {
class Camera;
}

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

  // The screen point (pixels, origin bottom-left) of `worldPos` as `camera`
  // sees it, with points level with or behind the camera kept on their own
  // side of the screen. With d = dot(camera forward, worldPos - camera
  // position): for d > 0 the ordinary projection; otherwise the projection of
  // worldPos - forward × (d × 1.01), the point moved just in front of the
  // camera's plane (so it lands far off screen in its true direction rather
  // than mirrored through the centre). A point exactly on the camera's plane
  // stays on it and projects as the camera's nearest usable depth (see
  // Camera.h), still on its own side.
  static engine::Vec2 WorldToScreenPointProjected(const engine::Camera& camera,
                                                  engine::Vec3 worldPos);
};

}  // namespace Extensions
