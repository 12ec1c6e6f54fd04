/*
 * Keeps the list of a group's remaining members and picks the bullet camera's preset from how many
 * are left. Explosives use Has to find their group, Remove to leave it and Count to learn whether
 * it is spent.
 */
#include "gameplay/hazards/ExplosionMulti.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/packages/bullettime/ActionCamera.h"
#include "engine/reflect/ComponentRegistry.h"

namespace Behaviours {

void ExplosionMulti::Describe(engine::ComponentType<ExplosionMulti>& type) {
  type.Field("expList", &ExplosionMulti::expList);
  type.Operation("OnFollowCameraControl", &ExplosionMulti::OnFollowCameraControl);
}

void ExplosionMulti::OnFollowCameraControl() {
  engine::World& world = GetWorld();
  auto* camera = world.FindFirstObjectOfType<engine::ActionCamera>();
  if (camera == nullptr) return;
  // The upper bound is excluded, so the last member gets 2 or 3; an empty group gets 1.
  camera->presetIndex = Count() == 1 ? world.GetRandom().Range(2, 4) : 1;
}

bool ExplosionMulti::Has(const engine::SceneObject& member) const {
  return std::any_of(expList.begin(), expList.end(),
                     [&](const auto& entry) { return entry.Get() == &member; });
}

void ExplosionMulti::Remove(const engine::SceneObject& member) {
  // Drops every matching entry, so a member listed twice goes in one call.
  std::erase_if(expList, [&](const auto& entry) { return entry.Get() == &member; });
}

std::size_t ExplosionMulti::Count() const {
  // Entries whose object is gone stay in the list but are not counted.
  return static_cast<std::size_t>(std::count_if(
      expList.begin(), expList.end(), [](const auto& entry) { return entry.Get() != nullptr; }));
}

}  // namespace Behaviours
