/*
 * Finds a world's cameras and converts points between world, viewport and screen space. Nothing is
 * cached: each call reads the fields and the transform again, so a change shows in the next
 * result. The lens and rectangle fields first pass through UsableLens and PixelRect, on which the
 * projection and the conversions build. World to screen goes by way of the viewport, and the way
 * back retraces those steps, with z carrying the distance in front of the camera.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>

#include "engine/reflect/ComponentRegistry.h"
#include "engine/core/World.h"
#include "engine/math/Mathf.h"
#include "engine/render/Screen.h"

namespace engine {

void Camera::Describe(ComponentType<Camera>& type) {
  type.Field("fieldOfView", &Camera::fieldOfView)
      .Field("nearClipPlane", &Camera::nearClipPlane)
      .Field("farClipPlane", &Camera::farClipPlane)
      .Field("orthographic", &Camera::orthographic)
      .Field("orthographicSize", &Camera::orthographicSize)
      .Field("rect", &Camera::rect)
      .Field("depth", &Camera::depth)
      .Field("backgroundColor", &Camera::backgroundColor)
      .Field("clearWithSky", &Camera::clearWithSky)
      .Field("cullingMask", &Camera::cullingMask);
}
namespace {

// The smallest |w| a projected point is divided by (see Camera.h).
constexpr float kMinDepth = 1e-6f;

}  // namespace

// --- Finding cameras ----------------------------------------------------------

Camera* Camera::Main() {
  const World* world = World::Current();
  return world != nullptr ? Main(*world) : nullptr;
}

Camera* Camera::Main(const World& world) {
  for (SceneObject* object : world.FindObjectsWithTag(kMainCameraTag)) {
    for (Camera* camera : object->GetComponents<Camera>()) {
      if (camera->IsActiveAndEnabled()) return camera;
    }
  }
  return nullptr;
}

std::vector<Camera*> Camera::AllCameras(const World& world) {
  std::vector<Camera*> cameras = world.FindObjectsOfType<Camera>();
  // Stable, so cameras of equal depth keep the order the world listed them in. Frontmost walks the
  // result backwards: with depths 0, 10, 10 it tries the second 10 first.
  std::stable_sort(cameras.begin(), cameras.end(),
                   [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
  return cameras;
}

Camera* Camera::Frontmost(const World& world) {
  std::vector<Camera*> cameras = AllCameras(world);
  for (auto it = cameras.rbegin(); it != cameras.rend(); ++it) {
    if ((*it)->IsActiveAndEnabled()) return *it;
  }
  return nullptr;
}

// --- Sizes and matrices -------------------------------------------------------

Rect Camera::PixelRect() const {
  const ScreenSize screen = Screen::In(GetWorld()).Size();
  const float w = static_cast<float>(screen.width);
  const float h = static_cast<float>(screen.height);
  const float x0 = Clamp01(rect.XMin()) * w;
  const float y0 = Clamp01(rect.YMin()) * h;
  // Measuring from x0 keeps the rectangle at least one pixel wide, so Aspect and
  // ScreenToViewportPoint do not divide by zero. On a screen 1920 pixels wide, a rect from 0.5 to
  // 0.5 spans 960 to 961.
  const float x1 = std::max(Clamp01(rect.XMax()) * w, x0 + 1.0f);
  const float y1 = std::max(Clamp01(rect.YMax()) * h, y0 + 1.0f);
  return Rect::MinMaxRect(x0, y0, x1, y1);
}

float Camera::Aspect() const {
  const Rect pixels = PixelRect();
  return pixels.width / pixels.height;
}

Camera::Lens Camera::UsableLens() const {
  Lens lens{};
  // NaN or infinity falls back to 60 degrees. Finite values stay short of 180, where the tangent
  // of the half angle blows up.
  lens.fov = std::isfinite(fieldOfView) ? Clamp(fieldOfView, 0.01f, 179.0f) : 60.0f;
  // Written as "above the least value, else the least value" so NaN is tamed too.
  lens.nearPlane = nearClipPlane > 0.01f ? nearClipPlane : 0.01f;
  // Compared with the near plane already tamed above, so the order matters: near -1 and far 0
  // become 0.01 and 0.02.
  lens.farPlane = farClipPlane > lens.nearPlane + 0.01f ? farClipPlane : lens.nearPlane + 0.01f;
  lens.size = orthographicSize > 0.001f ? orthographicSize : 0.001f;
  lens.aspect = Aspect();
  return lens;
}

Mat4 Camera::WorldToCameraMatrix() const {
  const Transform& t = GetTransform();
  // The product applies right to left: the point is taken relative to the camera, then turned into
  // its axes. An unturned camera at (0, 0, -10) sees the world origin at z = 10.
  return Mat4::Rotate(Inverse(t.Rotation())) * Mat4::Translate(-t.Position());
}

Mat4 Camera::CameraToWorldMatrix() const {
  const Transform& t = GetTransform();
  return Mat4::TRS(t.Position(), t.Rotation(), Vec3::One());
}

Mat4 Camera::ProjectionMatrix() const {
  const Lens lens = UsableLens();
  if (orthographic) {
    const float halfWidth = lens.size * lens.aspect;
    return Mat4::Orthographic(-halfWidth, halfWidth, -lens.size, lens.size, lens.nearPlane,
                              lens.farPlane);
  }
  return Mat4::Perspective(lens.fov, lens.aspect, lens.nearPlane, lens.farPlane);
}

Mat4 Camera::ViewProjectionMatrix() const {
  return ProjectionMatrix() * WorldToCameraMatrix();
}

// --- Conversions ---------------------------------------------------------------

Vec3 Camera::WorldToViewportPoint(Vec3 world) const {
  const Vec3 view = MultiplyPoint3x4(WorldToCameraMatrix(), world);
  const Vec4 clip = ProjectionMatrix() * Vec4{view.x, view.y, view.z, 1.0f};
  float w = clip.w;
  if (std::fabs(w) < kMinDepth) w = w < 0.0f ? -kMinDepth : kMinDepth;
  // Clip -1..1 becomes 0..1, so the centre lands on 0.5. z is the view distance, not clip depth,
  // because ViewportToWorldPoint needs it to undo the projection.
  return {(clip.x / w + 1.0f) * 0.5f, (clip.y / w + 1.0f) * 0.5f, view.z};
}

Vec3 Camera::ViewportToScreenPoint(Vec3 viewport) const {
  const Rect pixels = PixelRect();
  return {pixels.x + viewport.x * pixels.width, pixels.y + viewport.y * pixels.height, viewport.z};
}

Vec3 Camera::ScreenToViewportPoint(Vec3 screen) const {
  const Rect pixels = PixelRect();
  return {(screen.x - pixels.x) / pixels.width, (screen.y - pixels.y) / pixels.height, screen.z};
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
  return ViewportToScreenPoint(WorldToViewportPoint(world));
}

Vec3 Camera::ViewportToWorldPoint(Vec3 viewport) const {
  const Lens lens = UsableLens();
  const float ndcX = viewport.x * 2.0f - 1.0f;
  const float ndcY = viewport.y * 2.0f - 1.0f;
  // Half the view's height at distance z: the inverse of the projection's
  // scale of x and y.
  const float halfHeight =
      orthographic ? lens.size : std::tan(lens.fov * kDeg2Rad * 0.5f) * viewport.z;
  // With a 60 degree field of view and z = 10, halfHeight is about 5.77, so viewport y = 1 lies
  // 5.77 above the axis and y = 0.5 on it.
  const Vec3 view{ndcX * halfHeight * lens.aspect, ndcY * halfHeight, viewport.z};
  return MultiplyPoint3x4(CameraToWorldMatrix(), view);
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
  return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

Ray Camera::ViewportPointToRay(Vec2 viewport) const {
  const Vec3 origin = ViewportToWorldPoint({viewport.x, viewport.y, UsableLens().nearPlane});
  const Transform& t = GetTransform();
  // The near plane is at least 0.01 away, so this difference has a length even through the centre
  // of the view.
  return Ray(origin, orthographic ? t.Forward() : origin - t.Position());
}

Ray Camera::ScreenPointToRay(Vec2 screen) const {
  const Vec3 viewport = ScreenToViewportPoint({screen.x, screen.y, 0.0f});
  return ViewportPointToRay({viewport.x, viewport.y});
}

}  // namespace engine
