/*
 * Derives the wheel spin and the stop after an explosion from the state of the spline mover, which
 * does the actual moving. Start looks up the mover and gathers the wheels; each frame then checks
 * for a blast first and turns the wheels only if the vehicle is still driving afterwards.
 */
#include "gameplay/allies/VehicleBehaviour.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/packages/waypoints/SplineMover.h"
#include "engine/reflect/ComponentRegistry.h"
#include "gameplay/hazards/ExplosionObjects.h"

namespace Behaviours {

void VehicleBehaviour::Describe(engine::ComponentType<VehicleBehaviour>& type) {
  type.Field("vehicleType", &VehicleBehaviour::vehicleType);
  type.Field("isEnemy", &VehicleBehaviour::isEnemy);
  type.Field("wheelRadius", &VehicleBehaviour::wheelRadius);
  type.Operation("StartStop", &VehicleBehaviour::StartStop);
}

void VehicleController::Describe(engine::ComponentType<VehicleController>& type) {
  type.Inherit<VehicleBehaviour>();
}

void VehicleBehaviour::FindMover() {
  // Looks up only while the reference is empty, so StartStop also works when it is called before
  // OnStarted.
  if (!vehicleMove) vehicleMove = Object().GetComponent<engine::SplineMover>();
}

void VehicleBehaviour::OnStarted() {
  FindMover();
  wheels_.clear();
  CollectWheels(Object());
}

void VehicleBehaviour::CollectWheels(engine::SceneObject& parent) {
  for (std::size_t i = 0; i < parent.ChildCount(); ++i) {
    engine::SceneObject* child = parent.Child(i);
    if (child == nullptr) continue;
    if (child->Name().starts_with("Wheel")) wheels_.emplace_back(child);
    CollectWheels(*child);
  }
}

void VehicleBehaviour::StartStop(bool starter) {
  FindMover();
  if (engine::SplineMover* mover = vehicleMove.Get()) mover->SetSpeed(starter ? kDriveSpeed : 0.0f);
}

bool VehicleBehaviour::Driving() const {
  const engine::SplineMover* mover = vehicleMove.Get();
  return mover != nullptr && mover->Speed() != 0.0f && !mover->AtEnd();
}

bool VehicleBehaviour::Wrecked() const {
  std::vector<ExplosionObjects*> explosives;
  Object().GetComponentsInChildren<ExplosionObjects>(explosives, true);
  return std::any_of(explosives.begin(), explosives.end(), [](const ExplosionObjects* e) {
    return e->CurrentStage() != ExplosionObjects::Stage::Intact;
  });
}

void VehicleBehaviour::EachFrame() {
  // A blown-up vehicle stops where it is.
  if (Driving() && Wrecked()) StartStop(false);
  // Driving is asked again because the stop above may just have set the speed to 0. Passing it
  // also proves that vehicleMove is set, and the radius test keeps the division below away from
  // zero.
  if (!Driving() || wheelRadius <= 0.0f) return;
  const float travelled = vehicleMove->Speed() * GetWorld().GetTime().DeltaTime();
  // Rolling turns a wheel by distance over radius, in radians: 0.9 travelled on a radius of 0.45
  // gives 2 radians, about 114.6 degrees.
  const float degrees = travelled / wheelRadius * 180.0f / std::numbers::pi_v<float>;
  for (const auto& ref : wheels_) {
    if (engine::SceneObject* wheel = ref.Get()) wheel->GetTransform().Rotate({degrees, 0, 0});
  }
}

}  // namespace Behaviours
