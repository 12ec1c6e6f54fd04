#pragma once
// Hit_DoubleShot: the hit zone of a surface that shows impact effects, and
// from its second hit on the kit's double-hit effect as well
// (HitReceiver::doubleHitEffect). A hit runs the kit's hit handling and
// nothing else. Main thread only.

#include "engine/packages/bullettime/HitReceiver.h"

namespace engine {
template <typename T>
class ComponentType;
}  // namespace engine

namespace Behaviours {

class Hit_DoubleShot : public engine::HitReceiver {
 public:
  static void Describe(engine::ComponentType<Hit_DoubleShot>& type);

  void OnHit(const engine::RaycastHit& hit, engine::Bullet& bullet) override;
};

}  // namespace Behaviours
