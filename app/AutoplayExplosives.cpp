/*
 * Picks an explosive worth shooting and the point on it to aim at. An explosive pays when its
 * blast would kill at least two of the given soldiers; a group is judged by its best member, which
 * is saved for last. Nothing is remembered between calls: each choice reads the world afresh, so a
 * group is worked through by asking again as its members go off.
 */
#include "AutoplayExplosives.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "gameplay/enemies/DamageManager.h"
#include "gameplay/hazards/ExplosionMulti.h"
#include "gameplay/hazards/ExplosionObjects.h"

namespace app {

namespace {

using Behaviours::ExplosionMulti;
using Behaviours::ExplosionObjects;

// Soldiers an explosive's blast would kill, as it stands now.
int Kills(const ExplosionObjects& explosive, const std::vector<engine::SceneObject*>& soldiers) {
  // An explosionPos of exactly zero counts as unset, so the object's own position stands in.
  const engine::Vec3 centre = explosive.explosionPos == engine::Vec3{}
                                  ? explosive.GetTransform().Position()
                                  : explosive.explosionPos;
  int kills = 0;
  for (const engine::SceneObject* soldier : soldiers) {
    const auto* health = soldier->GetComponent<Controller::DamageManager>();
    // Damage is taken as full anywhere within the radius: 100 hp against 100 damage is a kill, 101
    // is not.
    if (health == nullptr || health->hp > explosive.BlastDamage()) continue;
    if (engine::Distance(soldier->GetTransform().Position(), centre) <= explosive.radius) ++kills;
  }
  return kills;
}

bool Intact(const ExplosionObjects& explosive) {
  return explosive.CurrentStage() == ExplosionObjects::Stage::Intact &&
         explosive.Object().ActiveInHierarchy();
}

}  // namespace

// Returns the first find that pays, not the best in the world, or null when none does.
engine::SceneObject* ChooseExplosive(engine::World& world,
                                     const std::vector<engine::SceneObject*>& soldiers,
                                     engine::Vec3 eye, engine::Vec3 forward) {
  // How far off the view an explosive lies (1 - the cosine of the angle).
  auto offView = [&](const ExplosionObjects& explosive) {
    // The dereference relies on the ExplosionObjects component, without which there is no aim
    // point.
    const engine::Vec3 to = *ExplosiveAimPoint(explosive.Object()) - eye;
    const float length = engine::Length(to);
    // Runs from 0 (dead ahead) through 1 (square to the view) to 2 (behind).
    return length > 0 ? 1.0f - engine::Dot(to / length, engine::Normalized(forward)) : 0.0f;
  };
  constexpr int kWorthIt = 2;
  for (ExplosionObjects* explosive : world.FindObjectsOfType<ExplosionObjects>()) {
    if (!Intact(*explosive)) continue;
    ExplosionMulti* group = explosive->explosionMulti.Get();
    if (group == nullptr || !group->Has(explosive->Object())) {
      if (group == nullptr && Kills(*explosive, soldiers) >= kWorthIt) return &explosive->Object();
      continue;
    }
    // A listed member: the group pays when its best member goes last.
    ExplosionObjects* best = nullptr;
    int bestKills = 0;
    std::vector<ExplosionObjects*> members;
    for (const auto& entry : group->expList) {
      engine::SceneObject* member = entry.Get();
      auto* listed = member != nullptr ? member->GetComponent<ExplosionObjects>() : nullptr;
      if (listed == nullptr || !Intact(*listed)) continue;
      members.push_back(listed);
      const int kills = Kills(*listed, soldiers);
      // On a tie the earlier member in the list stays best.
      if (best == nullptr || kills > bestKills) {
        best = listed;
        bestKills = kills;
      }
    }
    if (best == nullptr || bestKills < kWorthIt) continue;
    ExplosionObjects* next = nullptr;
    for (ExplosionObjects* member : members) {
      if (member == best) continue;
      if (next == nullptr || offView(*member) < offView(*next)) next = member;
    }
    // With members killing 0, 3 and 1, the 3 is held back until it alone is intact.
    return next != nullptr ? &next->Object() : &best->Object();
  }
  return nullptr;
}

std::optional<engine::Vec3> ExplosiveAimPoint(const engine::SceneObject& object) {
  if (object.GetComponent<ExplosionObjects>() == nullptr) return std::nullopt;
  constexpr float kBelowTop = 0.25f;
  if (const auto* collider = object.GetComponent<engine::Collider>()) {
    const engine::Bounds bounds = collider->GetBounds();
    if (engine::SqrLength(bounds.extents) > 0) {
      // Extents are half sizes: 0.5 aims 0.25 above the centre, while 0.1 aims at the centre,
      // never below it.
      const float below = std::min(kBelowTop, bounds.extents.y);
      return bounds.center + engine::Vec3{0.0f, bounds.extents.y - below, 0.0f};
    }
  }
  return object.GetTransform().Position();
}

}  // namespace app
