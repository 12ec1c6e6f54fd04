/*
 * Reads the scene of a story level for the bot and for the referee, keeping no state between
 * calls. For the bot, ChooseStoryTarget picks an object and StoryAimPoint turns a chest into a
 * point to aim at. For the referee, ShotMeetsAlly follows the muzzle ray to what it would strike
 * first, and ReadStory gathers the allies and end lines for the mission line.
 */
#include "AutoplayAllies.h"

#include <algorithm>
#include <cmath>

#include "engine/core/World.h"
#include "engine/math/Mathf.h"
#include "engine/packages/bullettime/HitReceiver.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RaycastHit.h"
#include "gameplay/allies/AllyControl.h"
#include "gameplay/allies/EndOfLine.h"
#include "gameplay/allies/VehicleBehaviour.h"
#include "gameplay/hazards/ExplosionObjects.h"
#include "gameplay/hits/Hit_Chest.h"
#include "gameplay/level/Level.h"
#include "gameplay/player/PlayerController.h"
#include "gameplay/weapon/Gun.h"

namespace app {

namespace {

// Climbs from the struck object to the root, since a collider may sit on a child of the ally. The
// tag or the component is enough on any level; null gives false.
bool IsAlly(const engine::SceneObject* object) {
  for (const engine::SceneObject* o = object; o != nullptr; o = o->Parent()) {
    if (o->CompareTag("Ally") || o->GetComponent<Controller::AllyControl>() != nullptr) return true;
  }
  return false;
}

// A chest pays once: its collider goes off when it is hit.
bool Unpaid(const Behaviours::Hit_Chest& chest) {
  // Looks at the chest's own object only. A chest without a collider there counts as paid, so the
  // bot does not choose it.
  const auto* collider = chest.Object().GetComponent<engine::Collider>();
  return chest.Object().ActiveInHierarchy() && collider != nullptr && collider->Enabled();
}

// Whether `object` lies within kAheadDegrees of the way the player faces
// (toward the open group), on the ground plane. A person shoots the chests
// in front of the cover and leaves those the route has passed.
constexpr float kAheadDegrees = 60.0f;

// Compares cosines, so no angle is computed: cos 60° is 0.5. With the group at (0, 10) in x and z
// from the player, a chest at (3, 3) gives 30 / 42.4 = 0.71 and is ahead; one at (4, 1) gives 10 /
// 41.2 = 0.24 and is not.
bool Ahead(const engine::SceneObject& object) {
  const Controller::PlayerController* player = Controller::PlayerController::player.Get();
  const engine::SceneObject* facing = player != nullptr ? player->lookTarget.Get() : nullptr;
  if (facing == nullptr) return true;
  const engine::Vec3 at = player->GetTransform().Position();
  engine::Vec3 toObject = object.GetTransform().Position() - at;
  engine::Vec3 toGroup = facing->GetTransform().Position() - at;
  toObject.y = toGroup.y = 0.0f;
  const float lengths = engine::Length(toObject) * engine::Length(toGroup);
  // The object or the group is right at the player's spot on the ground: there is no direction to
  // compare, and the division below would be by zero.
  if (lengths <= 0.0f) return true;
  return engine::Dot(toObject, toGroup) / lengths >= std::cos(kAheadDegrees * engine::kDeg2Rad);
}

}  // namespace

// Takes the first match in the order the world lists them, not the nearest. Driving vehicles come
// before chests, and one with no intact explosive left is passed over.
engine::SceneObject* ChooseStoryTarget(engine::World& world) {
  for (Behaviours::VehicleBehaviour* vehicle :
       world.FindObjectsOfType<Behaviours::VehicleBehaviour>()) {
    if (!vehicle->Driving()) continue;
    std::vector<Behaviours::ExplosionObjects*> explosives;
    vehicle->Object().GetComponentsInChildren<Behaviours::ExplosionObjects>(explosives);
    for (Behaviours::ExplosionObjects* explosive : explosives) {
      if (explosive->CurrentStage() == Behaviours::ExplosionObjects::Stage::Intact)
        return &explosive->Object();
    }
  }
  if (world.FindFirstObjectOfType<Behaviours::BonusLevel>() == nullptr) return nullptr;
  for (Behaviours::Hit_Chest* chest : world.FindObjectsOfType<Behaviours::Hit_Chest>()) {
    if (Unpaid(*chest) && Ahead(chest->Object())) return &chest->Object();
  }
  return nullptr;
}

std::optional<engine::Vec3> StoryAimPoint(const engine::SceneObject& object) {
  // No value tells the bot's HeadNow to go on to its own search for a head collider.
  if (object.GetComponent<Behaviours::Hit_Chest>() == nullptr) return std::nullopt;
  if (const auto* collider = object.GetComponent<engine::Collider>())
    return collider->GetBounds().center;
  return object.GetTransform().Position();
}

bool ShotMeetsAlly(engine::World& world) {
  const Weapons::Gun* gun = Weapons::Gun::gun.Get();
  const engine::SceneObject* muzzle = gun != nullptr ? gun->shotPoint.Get() : nullptr;
  if (muzzle == nullptr) return false;
  const engine::Transform& t = muzzle->GetTransform();
  std::vector<engine::RaycastHit> hits =
      engine::Physics(world).RaycastAll(engine::Ray{t.Position(), t.Forward()}, 2000.0f,
                                        engine::kDefaultQueryLayers, engine::QueryTriggers::Ignore);
  // The loop below needs the hits from near to far, as the first that qualifies decides.
  std::sort(hits.begin(), hits.end(), [](const engine::RaycastHit& a, const engine::RaycastHit& b) {
    return a.distance < b.distance;
  });
  for (const engine::RaycastHit& hit : hits) {
    const engine::SceneObject* struck = hit.Object();
    // The rifle's own colliders would otherwise be met first, as the ray starts at the muzzle.
    if (struck == nullptr || struck->IsChildOf(*muzzle) || struck->CompareTag("Unhittable"))
      continue;
    const auto* receiver = struck->GetComponent<engine::HitReceiver>();
    // A collider without an enabled receiver does not end the search. The first one with it does:
    // a soldier at 30 units in front of an ally at 40 gives false.
    if (receiver == nullptr || !receiver->Enabled()) continue;
    return IsAlly(struck);
  }
  return false;
}

StoryState ReadStory(engine::World& world) {
  StoryState state;
  const auto allies = world.FindObjectsOfType<Controller::AllyControl>();
  // With none found the value stays empty rather than 0, and the mission line then leaves the
  // field out.
  if (!allies.empty()) state.alliesAlive = static_cast<int>(allies.size());
  const auto lines = world.FindObjectsOfType<Behaviours::EndOfLine>();
  if (!lines.empty()) {
    // Where a level has several end lines, one crossed is enough.
    state.endLineCrossed = std::any_of(lines.begin(), lines.end(),
                                       [](const Behaviours::EndOfLine* l) { return l->Crossed(); });
  }
  return state;
}

}  // namespace app
