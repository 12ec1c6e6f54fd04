/*
 * Walks an object over a sphere: EachFrame first applies the input, then corrects the result
 * against the planet, so a step that leaves the surface or sinks into it is settled in the same
 * frame. The `jump` flag links the two halves: input reads it to refuse a second jump, the planet
 * test sets or clears it.
 */
#include "gameplay/player/Move.h"

#include <cmath>

#include "startup/AppEnvironment.h"
#include "engine/reflect/ComponentRegistry.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody.h"

namespace Behaviours {

namespace {

// Axis values closer to rest than this are ignored.
constexpr float kAxisDeadZone = 0.01f;

}  // namespace

void Move::Describe(engine::ComponentType<Move>& type) {
  type.Field("planet", &Move::planet);
  type.Field("w", &Move::w);
  type.Field("velocity", &Move::velocity);
  type.Field("radius", &Move::radius);
  type.Field("jumpForce", &Move::jumpForce);
  type.Field("g", &Move::g);
}

void Move::OnCreated() {
  body_ = GetComponent<engine::Rigidbody>();
}

void Move::EachFrame() {
  engine::World& world = GetWorld();
  const float dt = world.GetTime().DeltaTime();
  engine::Transform& self = GetTransform();
  // The walker's keys are a development aid: they answer only with `--dev`.
  const auto* environment = world.GetService<Managers::AppEnvironment>();
  const bool keysOn = environment != nullptr && environment->DevelopmentKeys();
  if (const auto* input = keysOn ? world.GetService<engine::Input>() : nullptr) {
    const float horizontal = input->GetAxis("Horizontal");
    const float vertical = input->GetAxis("Vertical");
    if (std::abs(horizontal) > kAxisDeadZone)
      self.Rotate(engine::Vec3::Up() * (horizontal * w * dt), true);
    if (std::abs(vertical) > kAxisDeadZone)
      self.Translate(self.Forward() * (vertical * velocity * dt));
    if (input->GetKeyDown(engine::Key::Space) && !jump) {
      if (engine::Rigidbody* body = body_.Get())
        body->AddForce(self.Up() * jumpForce, engine::ForceMode::Impulse);
      // With a planet set, the distance test below decides the flag again in this same frame.
      jump = true;
    }
  }

  const engine::SceneObject* centre = planet.Get();
  if (centre == nullptr) return;
  const engine::Vec3 from = centre->GetTransform().Position();
  const engine::Vec3 away = self.Position() - from;
  const float distance = engine::Length(away);
  // At the very centre there is no outward direction, and the division below would blow up.
  if (distance < 1e-6f) return;
  const engine::Vec3 up = away / distance;
  // Turns only by the angle between the current up and the outward direction, so the walker's
  // heading carries over.
  self.SetRotation(engine::Quat::FromToRotation(self.Up(), up) * self.Rotation());
  if (distance <= radius) {
    self.SetPosition(from + up * radius);
    jump = false;
  } else {
    jump = true;
    // With g at 10 and a distance of 20, the impulse is 10 / 400 = 0.025.
    if (engine::Rigidbody* body = body_.Get())
      body->AddForce(-up * (g / (distance * distance)), engine::ForceMode::Impulse);
  }
}

}  // namespace Behaviours
