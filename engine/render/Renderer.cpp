/*
 * Derives a renderer's queue and heat from material slot 0, with fixed fallbacks when that slot is
 * missing or null, and its world box from its local one.
 */
#include "engine/render/Renderer.h"

#include "engine/reflect/ComponentRegistry.h"
#include "engine/render/MaterialField.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/render/Material.h"

namespace engine {

void Renderer::Describe(ComponentType<Renderer>& type) {
  type.Field("materials", &Renderer::materials)
      .Field("sortingOrder", &Renderer::sortingOrder)
      .Field("castShadows", &Renderer::castShadows)
      .Field("receiveShadows", &Renderer::receiveShadows)
      .Field("heat", &Renderer::heat);
}

Material* Renderer::GetMaterial() const {
  return materials.empty() ? nullptr : materials[0].get();
}

void Renderer::SetMaterial(std::shared_ptr<Material> material) {
  if (materials.empty()) {
    materials.push_back(std::move(material));
  } else {
    materials[0] = std::move(material);
  }
}

int Renderer::RenderQueue() const {
  const Material* m = GetMaterial();
  return m != nullptr ? m->RenderQueue() : render_queue::kGeometry;
}

float Renderer::Heat() const {
  // Only the override is clamped here: 1.4 becomes 1, while a material's heat passes through
  // unchanged.
  if (heat) return Clamp01(*heat);
  const Material* m = GetMaterial();
  return m != nullptr ? m->Heat() : heat_level::kScenery;
}

Bounds Renderer::WorldBounds() const {
  const Mat4& toWorld = GetTransform().LocalToWorld();
  // Moving all eight corners keeps a rotated box covered: a unit cube turned 45 degrees about y
  // grows to about 1.41 in x and z.
  return BoxAroundCorners(LocalBounds(),
                          [&toWorld](Vec3 p) { return MultiplyPoint3x4(toWorld, p); });
}

}  // namespace engine
