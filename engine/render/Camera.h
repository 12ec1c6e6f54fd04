#pragma once
// Camera: a view into the world from its object's placement, and the
// conversions between world, viewport and screen coordinates. Plain data and
// math: the renderer draws each enabled camera later, in depth order; headless
// runs use the same projections for aiming and interface markers.
//
// Coordinates:
// - World and view space are left-handed (x right, y up, z forward); the
//   camera looks along its object's forward axis. Its object's scale is
//   ignored.
// - Viewport: (0, 0) bottom-left to (1, 1) top-right of the camera's own
//   rectangle on the screen.
// - Screen: pixels of the Screen service (Screen.h), origin bottom-left.
// - In every point the camera returns, z is the distance in front of the
//   camera along its forward axis (negative behind it). Points given with a
//   z use it the same way.
// - The projection maps to OpenGL clip space (depth -1 at the near plane).
//
// Unusable values are tamed when the matrices are built, never stored back:
// near at least 0.01, far at least near + 0.01, field of view within
// [0.01, 179] degrees, orthographic size at least 0.001, and a rectangle
// clipped to the screen and at least one pixel in size. A point on the
// camera's own plane (z = 0) projects as if a millionth of a unit in front
// of it, so results stay finite.
//
// Image effects (ThermalEffect, NightVisionEffect) are components on the
// camera's object; the renderer applies those that are enabled.

#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Layers.h"
#include "engine/math/Color.h"
#include "engine/math/Mat4.h"
#include "engine/math/Ray.h"
#include "engine/math/Rect.h"
#include "engine/math/Vec2.h"
#include "engine/math/Vec3.h"

namespace engine {

class World;
template <typename T>
class ComponentType;

class Camera : public Component {
 public:
  // The tag that marks the main camera's object.
  static constexpr std::string_view kMainCameraTag = "MainCamera";

  // --- Designer-set ---------------------------------------------------------
  // Vertical field of view in degrees (perspective only).
  float fieldOfView = 60.0f;
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000.0f;
  bool orthographic = false;
  // Half the view's height in world units (orthographic only).
  float orthographicSize = 5.0f;
  // The part of the screen drawn into, normalised (0..1 on both axes).
  Rect rect{0.0f, 0.0f, 1.0f, 1.0f};
  // Cameras are drawn in increasing depth; later ones draw over earlier ones.
  float depth = 0.0f;
  Color backgroundColor{0.19f, 0.3f, 0.47f, 1.0f};
  // Clear to the sky material of RenderSettings instead of backgroundColor.
  bool clearWithSky = true;
  // The layers of the objects this camera draws.
  LayerMask cullingMask = LayerMask::Everything();

  // Content: every designer-set field above by its name.
  static void Describe(ComponentType<Camera>& type);

  // --- Finding cameras ----------------------------------------------------------
  // The first enabled camera, in creation order, on an active object tagged
  // "MainCamera" in the current world (or `world`); null when there is none.
  static Camera* Main();
  static Camera* Main(const World& world);
  // Every enabled camera on an active object, in drawing order (depth, then
  // creation order).
  static std::vector<Camera*> AllCameras(const World& world);
  // The camera whose picture is on screen: the last one drawn (highest depth,
  // then the last created) of the enabled cameras on active objects; null when
  // there is none. The window draws this one (the scope and the bullet camera
  // sit above the third-person view), and screen positions are taken from it.
  static Camera* Frontmost(const World& world);

  // --- Sizes and matrices -------------------------------------------------------
  // The camera's rectangle in screen pixels.
  Rect PixelRect() const;
  float Aspect() const;
  // World to view space (the inverse of the camera's placement, unscaled).
  Mat4 WorldToCameraMatrix() const;
  Mat4 CameraToWorldMatrix() const;
  Mat4 ProjectionMatrix() const;
  // ProjectionMatrix() * WorldToCameraMatrix().
  Mat4 ViewProjectionMatrix() const;

  // --- Conversions ---------------------------------------------------------------
  // Points behind the camera come out mirrored through its centre, as a
  // projection does; WorldToScreenPointProjected (EngineExtensions) keeps
  // them on the correct side for off-screen markers.
  Vec3 WorldToViewportPoint(Vec3 world) const;
  Vec3 WorldToScreenPoint(Vec3 world) const;
  // The world point at the viewport or screen point (x, y), z units in front
  // of the camera.
  Vec3 ViewportToWorldPoint(Vec3 viewport) const;
  Vec3 ScreenToWorldPoint(Vec3 screen) const;
  Vec3 ScreenToViewportPoint(Vec3 screen) const;
  Vec3 ViewportToScreenPoint(Vec3 viewport) const;
  // The ray from the near plane through the point: from the camera's
  // position outward (perspective), or along its forward axis (orthographic).
  Ray ViewportPointToRay(Vec2 viewport) const;
  Ray ScreenPointToRay(Vec2 screen) const;

 private:
  struct Lens {
    float fov, nearPlane, farPlane, size, aspect;
  };
  Lens UsableLens() const;
};

}  // namespace engine
