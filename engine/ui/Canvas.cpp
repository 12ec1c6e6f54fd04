/*
 * Computes a canvas's scale for a screen size, gives its object a UiRect, and registers the canvas
 * with the world's CanvasSystem while it is enabled. If the world has no such system at that
 * moment, registration is skipped.
 */
#include "engine/ui/Canvas.h"

#include <cmath>

#include "engine/reflect/ComponentRegistry.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/UiRect.h"

namespace engine::ui {

float Canvas::ScaleFactorFor(Vec2 screen) const {
  // A zero or negative size would put infinity or NaN through the logarithms.
  if (referenceResolution.x <= 0.0f || referenceResolution.y <= 0.0f || screen.x <= 0.0f ||
      screen.y <= 0.0f) {
    return 1.0f;
  }
  const float byWidth = std::log2(screen.x / referenceResolution.x);
  const float byHeight = std::log2(screen.y / referenceResolution.y);
  // Mixing logarithms gives a geometric mean: 3840x1080 against 1920x1080 at match 0.5 mixes 1 and
  // 0 to 0.5, a factor of about 1.41 rather than 1.5.
  return std::exp2(LerpUnclamped(byWidth, byHeight, Clamp01(matchWidthOrHeight)));
}

UiRect& Canvas::Rect() const {
  UiRect* rect = Object().GetComponent<UiRect>();
  if (rect == nullptr) rect = Object().AddComponent<UiRect>();
  return *rect;
}

bool Canvas::IsRoot() const {
  for (SceneObject* o = Object().Parent(); o != nullptr; o = o->Parent()) {
    if (o->GetComponent<Canvas>() != nullptr) return false;
  }
  return true;
}

void Canvas::OnCreated() {
  (void)Rect();
}

void Canvas::OnEnabled() {
  if (CanvasSystem* system = GetWorld().GetService<CanvasSystem>()) system->AddCanvas(*this);
}

void Canvas::OnDisabled() {
  if (CanvasSystem* system = GetWorld().GetService<CanvasSystem>()) system->RemoveCanvas(*this);
}

void Canvas::Describe(ComponentType<Canvas>& type) {
  type.Field("referenceResolution", &Canvas::referenceResolution)
      .Field("matchWidthOrHeight", &Canvas::matchWidthOrHeight)
      .Field("sortOrder", &Canvas::sortOrder)
      .Field("overrideSorting", &Canvas::overrideSorting);
}

}  // namespace engine::ui
