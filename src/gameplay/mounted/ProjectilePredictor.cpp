/*
 * Finds a flight path by simulating a test ball in a separate physics scene, all within the one
 * call that a press makes, and leaves markers along it. Enabling sets up that scene and takes over
 * the stepping of the game's physics, which EachPhysicsStep then carries on by hand; disabling
 * gives the stepping back. The preview scene itself stays and is looked up by name, so a later
 * enabling can reuse it.
 */
#include "gameplay/mounted/ProjectilePredictor.h"

#include <memory>

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/reflect/ComponentRegistry.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

namespace Behaviours {

namespace {

// Makes `scene` the active one for the span of a block.
class InScene {
 public:
  InScene(engine::World& world, engine::Scene& scene)
      : world_(world), previous_(world.ActiveScene()) {
    world.SetActiveScene(scene);
  }
  // New objects go into the active scene, so the earlier one must be put back however the block is
  // left, or later game objects would land in the preview.
  ~InScene() {
    if (previous_ != nullptr) world_.SetActiveScene(*previous_);
  }
  InScene(const InScene&) = delete;
  InScene& operator=(const InScene&) = delete;

 private:
  engine::World& world_;
  engine::Scene* previous_;
};

}  // namespace

void ProjectilePredictor::Describe(engine::ComponentType<ProjectilePredictor>& type) {
  type.Field("applyForce", &ProjectilePredictor::applyForce);
  type.Field("ballMass", &ProjectilePredictor::ballMass);
  type.Operation("ShootBall", &ProjectilePredictor::ShootBall);
}

engine::Scene* ProjectilePredictor::PreviewScene() const {
  return GetWorld().FindScene(kPreviewSceneName);
}

engine::PhysicsScene* ProjectilePredictor::PreviewPhysics() const {
  engine::Scene* scene = PreviewScene();
  return scene != nullptr ? engine::Physics(GetWorld()).LocalScene(*scene) : nullptr;
}

void ProjectilePredictor::OnEnabled() {
  engine::World& world = GetWorld();
  engine::PhysicsWorld& physics = engine::Physics(world);
  engine::Scene* scene = PreviewScene();
  if (scene == nullptr) scene = &world.CreateScene(kPreviewSceneName, /*makeActive=*/false);
  physics.CreateLocalScene(*scene);
  // Only the first enabling records the setting; a second one with no disabling between would read
  // the false set below and lose the original.
  if (!stepping_) {
    foundAutoSimulation_ = physics.AutoSimulation();
    stepping_ = true;
  }
  physics.SetAutoSimulation(false);
}

void ProjectilePredictor::OnDisabled() {
  RemoveMarkers();
  if (!stepping_) return;
  stepping_ = false;
  engine::Physics(GetWorld()).SetAutoSimulation(foundAutoSimulation_);
}

void ProjectilePredictor::EachPhysicsStep() {
  engine::World& world = GetWorld();
  // Only the default scene is stepped here. The game's bodies would stand still without this call,
  // while the preview scene moves only inside ShootBall.
  engine::Physics(world).DefaultScene().Simulate(world.GetTime().DeltaTime());
}

void ProjectilePredictor::EachFrame() {
  const auto* input = GetWorld().GetService<engine::Input>();
  if (input != nullptr && input->GetMouseButtonDown(0)) ShootBall();
}

void ProjectilePredictor::RemoveMarkers() {
  engine::World& world = GetWorld();
  for (const auto& marker : markers_) {
    if (engine::SceneObject* object = marker.Get()) world.Destroy(object);
  }
  markers_.clear();
}

void ProjectilePredictor::ShootBall() {
  engine::World& world = GetWorld();
  engine::Scene* scene = PreviewScene();
  engine::PhysicsScene* preview = PreviewPhysics();
  if (scene == nullptr || preview == nullptr) return;
  RemoveMarkers();
  const engine::Transform& from = GetTransform();
  const engine::Vec3 impulse = from.TransformDirection(applyForce);
  const float step = world.GetTime().BasePhysicsStep();

  InScene inPreview(world, *scene);
  engine::SceneObject* ball = world.CreateObject("PredictedBall");
  ball->GetTransform().SetPosition(from.Position());
  // Triggers overlap without pushing each other, so the ball flies through the markers left in its
  // path.
  ball->AddComponent<engine::SphereCollider>()->SetIsTrigger(true);
  auto* body = ball->AddComponent<engine::Rigidbody>();
  body->SetMass(ballMass);
  // As an impulse, the push divided by ballMass is the starting velocity: (0, 20, 15) on mass 1
  // gives a speed of 25, on mass 2 a speed of 12.5.
  body->AddForce(impulse, engine::ForceMode::Impulse);

  auto red = std::make_shared<engine::Material>();
  red->color = engine::Color{1.0f, 0.1f, 0.1f, 1.0f};
  red->shading = engine::MaterialShading::Unlit;
  for (int i = 0; i < kPredictedSteps; ++i) {
    // Stepping first puts the first marker one step along the arc, not at the launch point. With a
    // base step of 0.02 s, 500 steps would cover 10 s of flight.
    preview->Simulate(step);
    engine::SceneObject* marker = world.CreateObject("Prediction");
    marker->GetTransform().SetPosition(ball->GetTransform().Position());
    marker->GetTransform().SetLocalScale(engine::Vec3{1, 1, 1} * kMarkerScale);
    marker->AddComponent<engine::SphereCollider>()->SetIsTrigger(true);
    // Steps 0, 4, 8 and so on up to 496 are drawn, 125 dots sharing one material.
    if (i % kDotEvery == 0) {
      marker
          ->AddComponent<engine::MeshRenderer>(engine::PrimitiveShape::Sphere,
                                               engine::Vec3{1, 1, 1} * kDotSize)
          ->SetMaterial(red);
    }
    markers_.emplace_back(marker);
  }
  world.Destroy(ball);
}

}  // namespace Behaviours
