/*
 * Registers a light's content fields and answers, from the object's current transform, which way
 * the light points and how much of it reaches a point.
 */
#include "engine/render/Light.h"

#include "engine/reflect/ComponentRegistry.h"
#include "engine/core/World.h"

namespace engine {

void Light::Describe(ComponentType<Light>& type) {
  type.Field("type", &Light::type)
      .Field("color", &Light::color)
      .Field("intensity", &Light::intensity)
      .Field("range", &Light::range)
      .Field("castShadows", &Light::castShadows)
      .Field("halo", &Light::halo);
}

Vec3 Light::Direction() const {
  return GetTransform().Forward();
}

Color Light::ColorAt(Vec3 point) const {
  const float strength = intensity > 0.0f ? intensity : 0.0f;
  Color c = color * strength;
  if (type == LightType::Point) {
    // (1 - d² / range²)²: no square root, so the scene shader pays little.
    const float d2 = SqrLength(point - GetTransform().Position());
    // A range of zero or less gives black instead of a division by zero. At range 10 and distance
    // 5, fall is 1 - 25/100 = 0.75, and squaring it leaves 0.5625.
    const float fall = range > 0.0f ? Clamp01(1.0f - d2 / (range * range)) : 0.0f;
    c = c * (fall * fall);
  }
  // Alpha stays the light's own, whatever strength and falloff did to c.
  c.a = color.a;
  return c;
}

std::vector<Light*> Light::AllLights(const World& world) {
  return world.FindObjectsOfType<Light>();
}

}  // namespace engine
