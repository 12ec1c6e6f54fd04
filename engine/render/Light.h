#pragma once
// Light: a light source for the renderer. A directional light shines along
// its object's forward axis from infinitely far away (sun, moon); a point
// light shines in all directions from its object's position, fading to
// nothing at `range`. Headless runs keep the values for the game to read
// and change (a level's light intensity follows its vision mode).

#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/math/Vec3.h"

namespace engine {

class World;
template <typename T>
class ComponentType;

enum class LightType { Directional, Point };

class Light : public Component {
 public:
  LightType type = LightType::Directional;
  Color color = Color::White();
  // Multiplies the colour; 0 is off, 1 the usual daylight.
  float intensity = 1.0f;
  // World units (point lights only).
  float range = 10.0f;
  bool castShadows = false;
  // Point lights: metres across the soft glow drawn round the light (a
  // lamp's bulb seen at night); 0 draws none.
  float halo = 0.0f;

  // Content: "type" (LightType's names), "color", "intensity", "range",
  // "castShadows", "halo".
  static void Describe(ComponentType<Light>& type);

  // The direction the light travels (directional lights).
  Vec3 Direction() const;
  // The light's colour × intensity arriving at `point`: unattenuated for a
  // directional light; for a point light, scaled by (1 - d² / range²)²
  // within range and black beyond it (the scene shader's falloff).
  Color ColorAt(Vec3 point) const;

  // Every enabled light on an active object, in creation order.
  static std::vector<Light*> AllLights(const World& world);
};

}  // namespace engine
