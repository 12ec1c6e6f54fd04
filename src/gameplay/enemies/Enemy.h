#pragma once
// Enemy: a simpler wandering soldier, moved by a CharacterMover and drawn
// with a ClipPlayer. Every AiDelayMin..AiDelayMax game seconds it picks a
// point in the world square ±PatolDistance (world coordinates, not around
// itself) and either runs toward it or stands (state 0 or 1, at random); it
// turns toward the point, cross-fades RunPose or IdlePose over 0.3 s, and
// falls at 90 × GravityMult units/s² while not grounded (a grounded soldier
// keeps its last fall speed). Grounded: the mover touched ground, or a ray
// DistanceToGround + 0.1 long straight down from its collider's centre hits.
// Main thread only.

#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Vec3.h"

namespace engine {
template <typename T>
class ComponentType;
class CharacterMover;
class ClipPlayer;
}  // namespace engine

namespace Controller {

class Enemy : public engine::Component {
 public:
  static void Describe(engine::ComponentType<Enemy>& type);

  float GravityMult = 1;
  float Slip = 10;
  float fallvelocity = 0;
  engine::Vec3 moveDirection{};
  engine::Ref<engine::ClipPlayer> AnimationObject;  // found at start if not set
  float Speed = 3;
  float PatolDistance = 200;
  float AiDelayMax = 10;
  float AiDelayMin = 1;
  engine::Vec3 targetPosition{};
  std::string RunPose = "Run";
  std::string IdlePose = "Idle";
  std::int32_t state = 0;  // 0 runs, 1 stands
  float timethink = 0;
  engine::Ref<engine::CharacterMover> characterController;  // found at start
  float DistanceToGround = 0.1f;
  bool isGrounded = false;

  bool GroundCheck() const;

 protected:
  void OnStarted() override;
  void EachFrame() override;
};

}  // namespace Controller
