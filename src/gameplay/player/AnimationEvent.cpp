/*
 * Makes a short-lived effect when an animation calls for it, provided both the template and the
 * place are set.
 */
#include "gameplay/player/AnimationEvent.h"

#include "core/EngineExtensions.h"
#include "engine/reflect/ComponentRegistry.h"
#include "engine/content/ObjectTemplate.h"
#include "engine/core/World.h"

namespace Behaviours {

void AnimationEvent::Describe(engine::ComponentType<AnimationEvent>& type) {
  type.Field("mortarFx", &AnimationEvent::mortarFx);
  type.Field("mortarFxPos", &AnimationEvent::mortarFxPos);
  type.Operation("MortarAnimFX", &AnimationEvent::MortarAnimFX);
}

void AnimationEvent::MortarAnimFX() {
  const engine::SceneObject* at = mortarFxPos.Get();
  if (!mortarFx.IsSet() || at == nullptr) {
    Extensions::EngineExtensions::LogWarning(*this, "MortarAnimFX: no effect or no place set");
    return;
  }
  engine::World& world = GetWorld();
  const engine::Transform& place = at->GetTransform();
  // The effect takes its starting pose from mortarFxPos but is parented to this object. Its
  // removal is scheduled at once, so no handle is kept and overlapping calls each remove their own
  // copy.
  if (engine::SceneObject* fx =
          mortarFx.Get()->Instantiate(world, place.Position(), place.Rotation(), &Object())) {
    world.Destroy(fx, kEffectLife);
  }
}

}  // namespace Behaviours
