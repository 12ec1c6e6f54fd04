#pragma once
// Hit_Normal: the hit zone of a surface that only shows impact effects where
// a bullet strikes it. A hit runs the kit's hit handling and nothing else.
// Main thread only.

#include "engine/packages/bullettime/HitReceiver.h"

namespace engine {
template <typename T>
class ComponentType;
}  // namespace engine

namespace Behaviours {

class Hit_Normal : public engine::HitReceiver {
 public:
  static void Describe(engine::ComponentType<Hit_Normal>& type);

  void OnHit(const engine::RaycastHit& hit, engine::Bullet& bullet) override;
};

}  // namespace Behaviours
