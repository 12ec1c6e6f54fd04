/*
 * Works out the colour in which a struck object is drawn and uses it to tint a copy of the strike
 * effect placed at the hit. The colour is settled before anything is instantiated, so an undrawn
 * object costs no copy. Clip lookup is separate: it forwards a name to the finder the game has set
 * and gives null while there is none.
 */
#include "engine/packages/bullettime/BulletTimeEnvironment.h"

#include <vector>

#include "engine/core/World.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quat.h"
#include "engine/model/Model.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RaycastHit.h"
#include "engine/reflect/ComponentRegistry.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ModelRenderer.h"
#include "engine/render/ParticleEffect.h"

namespace engine {

void BulletTimeEnvironment::Describe(ComponentType<BulletTimeEnvironment>& type) {
  type.Field("wind", &BulletTimeEnvironment::wind);
  type.Field("surfaceStrike", &BulletTimeEnvironment::surfaceStrike);
  type.Field("surfaceTint", &BulletTimeEnvironment::surfaceTint);
}

std::optional<Color> BulletTimeEnvironment::SurfaceColor(const SceneObject& object) {
  // An enabled mesh renderer decides alone, even when it has no material, and the model is not
  // consulted. A disabled one falls through to the model check.
  if (const auto* mesh = object.GetComponent<MeshRenderer>(); mesh != nullptr && mesh->Enabled()) {
    const Material* material = mesh->GetMaterial();
    return material != nullptr ? material->color : Color::White();
  }
  if (const auto* model = object.GetComponent<ModelRenderer>();
      model != nullptr && model->Enabled()) {
    Color c = Color::White();
    if (const Model* m = model->model.model.get(); m != nullptr && !m->materials.empty()) {
      c = m->materials.front().baseColor;
    }
    // Colours multiply per channel: a part's red of 0.5 under a material red of 0.5 draws as 0.25.
    if (const Material* material = model->GetMaterial()) c = c * material->color;
    return c;
  }
  return std::nullopt;
}

void BulletTimeEnvironment::ShowSurfaceStrike(const RaycastHit& hit) const {
  if (!surfaceStrike.effect.IsSet() || hit.Object() == nullptr) return;
  const std::optional<Color> surface = SurfaceColor(*hit.Object());
  if (!surface) return;
  World& world = GetWorld();
  SceneObject* copy = surfaceStrike.effect.Instantiate(world);
  if (copy == nullptr) return;
  // A zero normal gives no direction to look along, so the copy keeps the default rotation.
  const Quat facing = SqrLength(hit.normal) > 0 ? Quat::LookRotation(hit.normal) : Quat{};
  copy->GetTransform().SetPositionAndRotation(hit.point, facing);
  // Dust the colour of what was struck, before the first particle is made.
  const float t = Clamp01(surfaceTint);
  std::vector<ParticleEffect*> effects;
  copy->GetComponentsInChildren<ParticleEffect>(effects, true);
  for (ParticleEffect* effect : effects) {
    for (Color* c : {&effect->settings.startColor, &effect->settings.endColor}) {
      // The blend would also move alpha toward the surface's, so the effect's own fade is saved
      // and put back. With tint 0.8, a red of 0.2 on a surface of 0.7 becomes 0.6.
      const float alpha = c->a;
      *c = Lerp(*c, *surface, t);
      c->a = alpha;
    }
  }
  if (surfaceStrike.duration > 0) world.Destroy(copy, surfaceStrike.duration);
}

AudioClipPtr BulletTimeEnvironment::FindClip(std::string_view clipName) const {
  return clipFinder_ ? clipFinder_(clipName) : nullptr;
}

BulletTimeEnvironment* BulletTimeEnvironment::Find(const World& world) {
  return world.FindFirstObjectOfType<BulletTimeEnvironment>();
}

}  // namespace engine
