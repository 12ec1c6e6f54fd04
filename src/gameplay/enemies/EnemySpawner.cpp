/*
 * Fills an area around the spawner with soldiers, at most one per frame, and reports each to the
 * enemy manager. OnStarted() builds the two helper objects that Spawn() depends on; EachFrame()
 * then decides whether the spawner is active and calls Spawn(). Inside Spawn(), a random offset is
 * dropped to the ground, the chosen template is instantiated there, and the result is parented and
 * listed. The spawner's local scale doubles as its dimensions, so much of the code keeps that
 * scale from being lost or passed on to the soldiers.
 */
#include "gameplay/enemies/EnemySpawner.h"

#include <algorithm>

#include <cmath>

#include "engine/reflect/ComponentRegistry.h"
#include "engine/content/ObjectTemplate.h"
#include "engine/core/World.h"
#include "engine/math/Ray.h"
#include "engine/packages/bullettime/ActionCamera.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RaycastHit.h"
#include "gameplay/enemies/EnemyManager.h"

namespace Controller {

namespace {

constexpr float kGroundProbe = 1000.0f;

// Truncated toward zero, as the spawn area's integer bounds are.
int Truncate(float value) {
  // Rounds toward zero on both sides: -2.5 becomes -2 and 2.5 becomes 2.
  return static_cast<int>(std::trunc(value));
}

engine::Vec3 Divide(engine::Vec3 a, engine::Vec3 b) {
  // A zero divisor leaves the component as it is instead of giving infinity or NaN.
  auto safe = [](float x, float y) { return y != 0.0f ? x / y : x; };
  return {safe(a.x, b.x), safe(a.y, b.y), safe(a.z, b.z)};
}

}  // namespace

void EnemySpawner::Describe(engine::ComponentType<EnemySpawner>& type) {
  type.Field("enemyWalkPoints", &EnemySpawner::enemyWalkPoints);
  type.Field("enemyFleePoints", &EnemySpawner::enemyFleePoints);
  type.Field("Objectman", &EnemySpawner::Objectman);
  type.Field("TimeSpawn", &EnemySpawner::TimeSpawn);
  type.Field("MaxObject", &EnemySpawner::MaxObject);
  type.Field("PlayerTag", &EnemySpawner::PlayerTag);
  type.Field("PlayerEnter", &EnemySpawner::PlayerEnter);
  type.Field("followCamEffect", &EnemySpawner::followCamEffect);
  type.Field("spawnerParent", &EnemySpawner::spawnerParent);
  type.Field("spawnPointDivideScale", &EnemySpawner::spawnPointDivideScale);
}

void EnemySpawner::OnCreated() {
  enemySpawner = this;
}

void EnemySpawner::OnStarted() {
  engine::World& world = GetWorld();
  engine::Transform& transform = GetTransform();
  if (engine::SceneObject* parent = spawnerParent.Get()) {
    // Read before the parent changes and written back after, because the local scale is the
    // activation radius and spawn area and has to survive the move.
    const engine::Vec3 scale = transform.LocalScale();
    Object().SetParent(parent);
    transform.SetLocalScale(scale);
  }
  indexSpawn = 0;
  if (auto* camera = world.FindFirstObjectOfType<engine::ActionCamera>()) {
    camera->presetIndex =
        followCamEffect ? world.GetRandom().Range(2, 4) : world.GetRandom().Range(0, 2);
  }
  enemyParent = world.CreateObject("EnemyParent", &Object());
  spawnPoint = world.CreateObject("SpawnPoint", &Object());
}

void EnemySpawner::EachFrame() {
  OnActive = !PlayerEnter || PlayerIsNear();
  if (!OnActive) return;
  Spawn();
}

bool EnemySpawner::PlayerIsNear() const {
  const engine::Vec3 here = GetTransform().Position();
  const float radius = GetTransform().LocalScale().x;
  for (engine::SceneObject* object : GetWorld().FindObjectsWithTag(PlayerTag)) {
    // The distance includes height, and the comparison is strict, so a scale of 0 activates for
    // nobody.
    if (engine::Distance(object->GetTransform().Position(), here) < radius) return true;
  }
  return false;
}

void EnemySpawner::Spawn() {
  if (indexSpawn < 0 || static_cast<std::size_t>(indexSpawn) >= Objectman.size()) return;
  const engine::TemplateRef& chosen = Objectman[static_cast<std::size_t>(indexSpawn)];
  // An unset slot returns before indexSpawn is drawn again, so the same slot is met every frame
  // and spawning stays stopped. The limit is the smaller value: a MaxObject of 10 gives 10, one of
  // 80 gives 50.
  if (!chosen.IsSet() || ObjectsNumber >= std::min(MaxObject, kMaxSpawned)) return;
  engine::SceneObject* point = spawnPoint.Get();
  engine::SceneObject* holder = enemyParent.Get();
  if (point == nullptr || holder == nullptr) return;

  engine::World& world = GetWorld();
  point->SetParent(&Object(), /*keepWorldPlacement=*/false);
  point->GetTransform().SetLocalPosition({});
  holder->SetParent(&Object(), /*keepWorldPlacement=*/false);
  holder->GetTransform().SetLocalPositionAndRotation({}, engine::Quat::Identity());

  // Whole-unit offsets in [trunc(-s / d), trunc(s / d)) on x and z.
  const engine::Vec3 size = GetTransform().LocalScale();
  const float d = spawnPointDivideScale;
  engine::Random& random = world.GetRandom();
  // With a scale of 10 and a divisor of 2 the offsets run from -5 to 4, as the upper bound is
  // excluded.
  const int ix = random.Range(Truncate(-size.x / d), Truncate(size.x / d));
  const int iz = random.Range(Truncate(-size.z / d), Truncate(size.z / d));
  const engine::Vec3 at =
      DetectGround(point->GetTransform().Position() +
                   engine::Vec3{static_cast<float>(ix), 0.0f, static_cast<float>(iz)});

  engine::SceneObject* soldier =
      chosen.Get()->Instantiate(world, at, holder->GetTransform().LocalRotation());
  if (soldier != nullptr) {
    const engine::Vec3 templateScale = soldier->GetTransform().LocalScale();
    // Cancels the spawner's scale for what hangs under the holder: a template scale of 1 in a
    // spawner of scale 10 gives the holder 0.1, and 10 × 0.1 × 1 leaves the soldier at 1.
    holder->GetTransform().SetLocalScale(Divide(templateScale, size));
    soldier->SetParent(holder);
    soldier->GetTransform().SetLocalScale(templateScale);
    spawnList.emplace_back(soldier);
    if (Managers::EnemyManager* manager = Managers::EnemyManager::Instance()) {
      manager->AddEnemy(*soldier);
    }
  }
  // Chooses for the next call; the first soldier uses template 0, set in OnStarted().
  indexSpawn = Objectman.size() == 2 ? 1 : random.Range(0, static_cast<int>(Objectman.size()));
  // Counts attempts, including one where Instantiate() gave nothing, and does not drop when
  // soldiers die, so the dead are not replaced.
  ++ObjectsNumber;
}

engine::Vec3 EnemySpawner::DetectGround(engine::Vec3 position) const {
  engine::RaycastHit hit;
  const engine::Ray down{position, engine::Vec3::Down()};
  if (engine::Physics(GetWorld()).Raycast(down, hit, kGroundProbe)) return hit.point;
  return position;
}

}  // namespace Controller
