#pragma once
// HitHandling: what the game's hit zones share. Every zone is an
// engine::HitReceiver; these are the rules they have in common, so each
// zone's OnHit reads as its own steps only.
//
// - The shot's distance, damage and push, read off the bullet and the hit.
// - The health a zone damages: the nearest DamageManager on the zone's own
//   object or one of its ancestors (never one found elsewhere in the level).
// - The end of every hit: the kit's impact effects, and for a receiver whose
//   suffix is 1 (a head) "Head Shot" on the distance display.
// - Parts knocked loose (armour, helmets, barrier pieces): taken out of their
//   parent, handed to the physics, removed some game seconds later.
// - The screens a hit pays into (the victory model's counters, the top bar),
//   reached through the game scene's screen module when it has them.
//
// Main thread only.

#include <cstdint>

#include "engine/math/Vec3.h"

namespace engine {
class Bullet;
class HitReceiver;
class SceneObject;
class World;
struct RaycastHit;
}  // namespace engine

namespace Controller {
class DamageManager;
}  // namespace Controller

namespace Behaviours::HitHandling {

// The suffix of a head zone.
inline constexpr std::int32_t kHeadSuffix = 1;
// Head money paid for every hit on a head zone.
inline constexpr std::int32_t kHeadMoney = 100;
// Game seconds a knocked-off part stays before it is removed.
inline constexpr float kLoosePartLifetime = 5.0f;

// From where the bullet was fired to the hit point.
float ShotDistance(const engine::Bullet& bullet, const engine::RaycastHit& hit);
// The bullet's damage × `multiplier`, truncated toward zero and held to the
// 32-bit range (not a number gives 0).
std::int32_t ShotDamage(const engine::Bullet& bullet, float multiplier);
// The bullet's forward axis × its hit force.
engine::Vec3 ShotPush(const engine::Bullet& bullet);

// The nearest DamageManager on `object` or its ancestors, or nullptr.
Controller::DamageManager* NearestHealth(const engine::SceneObject& object);

// The kit's hit handling (impact effects), then "Head Shot" on the distance
// display when the receiver's suffix marks a head. Every zone ends with it.
void FinishHit(engine::HitReceiver& zone, const engine::RaycastHit& hit, engine::Bullet& bullet);

// Takes `part` out of its parent (keeping where it stands), makes its rigid
// body (if any) dynamic and gives it `impulse`, and removes it after
// kLoosePartLifetime game seconds.
void KnockLoose(engine::SceneObject& part, engine::Vec3 impulse);

// The victory counters' HeadMoney + kHeadMoney (saturating), when there are some.
void AddHeadMoney();

}  // namespace Behaviours::HitHandling
