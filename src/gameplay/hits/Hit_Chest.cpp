/*
 * Turns a bullet hit into a one-time coin payment. OnHit pays first, then opens the chest,
 * disables its colliders, refreshes the shown balance, runs the shared hit handling and clears the
 * outlines.
 */
#include "gameplay/hits/Hit_Chest.h"

#include <vector>

#include "engine/animation/Animator.h"
#include "engine/reflect/ComponentRegistry.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/Outline.h"
#include "gameplay/hits/HitHandling.h"
#include "persistence/PlayerData.h"
#include "gameplay/links/InterfaceLinks.h"

namespace Behaviours {

void Hit_Chest::Describe(engine::ComponentType<Hit_Chest>& type) {
  type.Inherit<engine::HitReceiver>();
  type.Field("chestAnim", &Hit_Chest::chestAnim);
}

void Hit_Chest::OnHit(const engine::RaycastHit& hit, engine::Bullet& bullet) {
  Managers::PlayerData::AddCoin(kChestCoins);
  if (engine::Animator* animator = chestAnim.Get()) animator->Play("ChestOpen");
  if (auto* box = GetComponent<engine::BoxCollider>()) box->SetEnabled(false);
  // The struck collider can be a different one from the box above; disabling the same one twice
  // changes nothing.
  if (engine::Collider* struck = hit.GetCollider()) struck->SetEnabled(false);
  // Read after the payment, so a balance of 100 shows as 350.
  Links::Interface().ShowMoney(Managers::PlayerData::Coin());
  HitHandling::FinishHit(*this, hit, bullet);
  std::vector<engine::Outline*> outlines;
  Object().GetComponentsInChildren(outlines);
  for (engine::Outline* outline : outlines) outline->SetEnabled(false);
}

}  // namespace Behaviours
