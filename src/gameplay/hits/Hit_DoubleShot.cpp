/*
 * Passes a bullet hit straight to the shared hit handling, adding no damage or state of its own
 * here.
 */
#include "gameplay/hits/Hit_DoubleShot.h"

#include "engine/reflect/ComponentRegistry.h"
#include "gameplay/hits/HitHandling.h"

namespace Behaviours {

void Hit_DoubleShot::Describe(engine::ComponentType<Hit_DoubleShot>& type) {
  type.Inherit<engine::HitReceiver>();
}

void Hit_DoubleShot::OnHit(const engine::RaycastHit& hit, engine::Bullet& bullet) {
  HitHandling::FinishHit(*this, hit, bullet);
}

}  // namespace Behaviours
