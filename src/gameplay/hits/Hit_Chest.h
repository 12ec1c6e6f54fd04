#pragma once
// Hit_Chest: the hit zone of a bonus treasure chest. A hit pays 250 coins at
// once (PlayerData.Coin, stored as it is written), plays "ChestOpen" on
// `chestAnim`, and turns the chest's collider off so that it pays once (the
// box collider of this object, and the collider that was struck); the top
// bar shows the new balance (Money, ShowMoney). Then the kit's hit handling,
// and the chest's outlines (this object and below) are switched off.
//
// Main thread only.

#include <cstdint>

#include "engine/core/Handle.h"
#include "engine/packages/bullettime/HitReceiver.h"

namespace engine {
template <typename T>
class ComponentType;
class Animator;
}  // namespace engine

namespace Behaviours {

class Hit_Chest : public engine::HitReceiver {
 public:
  static constexpr std::int32_t kChestCoins = 250;

  static void Describe(engine::ComponentType<Hit_Chest>& type);

  engine::Ref<engine::Animator> chestAnim;

  void OnHit(const engine::RaycastHit& hit, engine::Bullet& bullet) override;
};

}  // namespace Behaviours
