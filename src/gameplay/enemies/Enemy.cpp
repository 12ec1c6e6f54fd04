/*
 * Wanders a character between random points by rolling a new target and a new state whenever
 * timethink runs out. EachFrame works in a fixed order: the roll, the ground test, the turn, the
 * move, and last the fall speed. fallvelocity carries over between frames, so gravity added at the
 * end of one frame is first felt in the next frame's Move. The mover and the clip player are
 * looked up in OnStarted and tested at each use, so a missing one skips only its own step.
 */
#include "gameplay/enemies/Enemy.h"

#include <algorithm>

#include "engine/animation/ClipPlayer.h"
#include "engine/reflect/ComponentRegistry.h"
#include "engine/core/World.h"
#include "engine/math/Quat.h"
#include "engine/math/Ray.h"
#include "engine/physics/CharacterMover.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RaycastHit.h"

namespace Controller {

namespace {
constexpr float kGravity = -90.0f;
constexpr float kFadeSeconds = 0.3f;
constexpr float kTurnRate = 5.0f;
}  // namespace

void Enemy::Describe(engine::ComponentType<Enemy>& type) {
  type.Field("GravityMult", &Enemy::GravityMult);
  type.Field("Slip", &Enemy::Slip);
  type.Field("AnimationObject", &Enemy::AnimationObject);
  type.Field("Speed", &Enemy::Speed);
  type.Field("PatolDistance", &Enemy::PatolDistance);
  type.Field("AiDelayMax", &Enemy::AiDelayMax);
  type.Field("AiDelayMin", &Enemy::AiDelayMin);
  type.Field("RunPose", &Enemy::RunPose);
  type.Field("IdlePose", &Enemy::IdlePose);
  type.Field("state", &Enemy::state);
  type.Field("DistanceToGround", &Enemy::DistanceToGround);
}

void Enemy::OnStarted() {
  if (!AnimationObject) AnimationObject = GetComponent<engine::ClipPlayer>();
  characterController = GetComponent<engine::CharacterMover>();
  if (engine::ClipPlayer* clips = AnimationObject.Get()) clips->PlayQueued(IdlePose);
}

void Enemy::EachFrame() {
  engine::World& world = GetWorld();
  const float dt = world.GetTime().DeltaTime();
  engine::Random& random = world.GetRandom();
  // timethink starts at 0, so the first frame already rolls and replaces the initial
  // targetPosition and state.
  if (timethink <= 0) {
    targetPosition = {random.Range(-PatolDistance, PatolDistance), 0.0f,
                      random.Range(-PatolDistance, PatolDistance)};
    timethink = random.Range(AiDelayMin, AiDelayMax);
    // The integer range leaves out its upper bound, so the roll gives 0 or 1 and the two branches
    // below cover both.
    state = random.Range(0, 2);
  } else {
    timethink -= dt;
  }
  isGrounded = GroundCheck();
  engine::Transform& transform = GetTransform();
  const engine::Vec3 here = transform.Position();
  // Taking the soldier's own height leaves heading without a vertical part, so the rotation it
  // turns toward is not pitched.
  targetPosition.y = here.y;

  const engine::Vec3 to = targetPosition - here;
  // A soldier exactly on its target has no direction to normalise; the zero heading then skips the
  // turn.
  const engine::Vec3 heading =
      engine::SqrLength(to) > 0.0f ? engine::Normalized(to) : engine::Vec3{};
  if (engine::SqrLength(heading) > 0.0f) {
    transform.SetRotation(
        engine::Slerp(transform.Rotation(), engine::Quat::LookRotation(heading), kTurnRate * dt));
  }
  engine::ClipPlayer* clips = AnimationObject.Get();
  if (state == 0) {
    if (clips != nullptr) clips->CrossFade(RunPose, kFadeSeconds);
    // With Slip 10 and a 0.02 s frame the blend factor is 0.2. From 0.1 s upward the clamp holds
    // it at 1, so a slow frame cannot overshoot heading.
    moveDirection = engine::Lerp(moveDirection, heading, std::clamp(dt * Slip, 0.0f, 1.0f));
  } else if (state == 1) {
    if (clips != nullptr) clips->CrossFade(IdlePose, kFadeSeconds);
    moveDirection = {};
  }
  // Set after the blend, which also mixes y; the fall speed replaces that result.
  moveDirection.y = fallvelocity;
  if (engine::CharacterMover* mover = characterController.Get()) {
    mover->Move(moveDirection * Speed * dt);
  }
  if (!isGrounded) fallvelocity += GravityMult * kGravity * dt;
}

bool Enemy::GroundCheck() const {
  const engine::CharacterMover* mover = characterController.Get();
  const engine::Collider* collider =
      mover != nullptr ? mover : Object().GetComponent<engine::Collider>();
  if (collider == nullptr) return false;
  if (mover != nullptr && mover->IsGrounded()) return true;
  engine::RaycastHit hit;
  const engine::Ray down{collider->GetBounds().center, engine::Vec3::Down()};
  return engine::Physics(GetWorld()).Raycast(down, hit, DistanceToGround + 0.1f);
}

}  // namespace Controller
