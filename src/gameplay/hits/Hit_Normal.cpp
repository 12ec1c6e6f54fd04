/*
 * Registers a hit receiver with no fields of its own and leaves the whole reaction to
 * HitHandling::FinishHit.
 */
#include "gameplay/hits/Hit_Normal.h"

#include "engine/reflect/ComponentRegistry.h"
#include "gameplay/hits/HitHandling.h"

namespace Behaviours {

void Hit_Normal::Describe(engine::ComponentType<Hit_Normal>& type) {
  type.Inherit<engine::HitReceiver>();
}

void Hit_Normal::OnHit(const engine::RaycastHit& hit, engine::Bullet& bullet) {
  HitHandling::FinishHit(*this, hit, bullet);
}

}  // namespace Behaviours
