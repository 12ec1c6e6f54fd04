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
  const engine::Vec3 centre = explosive.explosionPos == engine::Vec3{}
                                  ? explosive.GetTransform().Position()
                                  : explosive.explosionPos;
  int kills = 0;
  for (const engine::SceneObject* soldier : soldiers) {
    const auto* health = soldier->GetComponent<Controller::DamageManager>();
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

engine::SceneObject* ChooseExplosive(engine::World& world,
                                     const std::vector<engine::SceneObject*>& soldiers) {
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
      if (best == nullptr || kills > bestKills) {
        best = listed;
        bestKills = kills;
      }
    }
    if (best == nullptr || bestKills < kWorthIt) continue;
    for (ExplosionObjects* member : members) {
      if (member != best) return &member->Object();
    }
    return &best->Object();
  }
  return nullptr;
}

std::optional<engine::Vec3> ExplosiveAimPoint(const engine::SceneObject& object) {
  if (object.GetComponent<ExplosionObjects>() == nullptr) return std::nullopt;
  if (const auto* collider = object.GetComponent<engine::Collider>()) {
    const engine::Bounds bounds = collider->GetBounds();
    if (engine::SqrLength(bounds.extents) > 0) return bounds.center;
  }
  return object.GetTransform().Position();
}

}  // namespace app
