#pragma once
// VehicleBehaviour: a vehicle that drives along a spline (a convoy truck, a
// jeep). Its spline mover (found at start, on the same object) does the
// driving; StartStop switches it between speed 2 and a standstill. Bound by
// level content (a waypoint event, a shot at the driver).
//
// While it drives, the objects below it whose names start with "Wheel" (its
// own or its model's, a template copied under it) turn about
// their own x axis, as far as a wheel of `wheelRadius` rolls along the
// distance travelled. An explosive vehicle carries an explosive object (its
// model with a collider) on or below it: once that has exploded the vehicle
// stops, and the blast removes the model, and with it whatever could cross
// an end line.
//
// `vehicleType` and `isEnemy` are carried for the content; no behaviour
// reads them. VehicleController is the same with nothing added. Main thread
// only.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "gameplay/allies/VehicleType.h"

namespace engine {
template <typename T>
class ComponentType;
class SplineMover;
}  // namespace engine

namespace Behaviours {

class VehicleBehaviour : public engine::Component {
 public:
  static void Describe(engine::ComponentType<VehicleBehaviour>& type);

  // The speed StartStop(true) drives at, spline units per second.
  static constexpr float kDriveSpeed = 2.0f;

  Enumerations::VehicleType vehicleType = Enumerations::VehicleType::Land;
  bool isEnemy = true;
  engine::Ref<engine::SplineMover> vehicleMove;  // found at start
  float wheelRadius = 0.45f;                     // metres; 0 or less: wheels stand still

  // Speed 2 when `starter`, else 0. Without a spline mover nothing happens.
  void StartStop(bool starter);
  // Whether the vehicle is driving (its mover has a speed and has not come
  // to the end of an open spline).
  bool Driving() const;
  // Whether an explosive object on or below it has exploded (it then stops).
  bool Wrecked() const;

 protected:
  void OnStarted() override;
  void EachFrame() override;

 private:
  void FindMover();
  void CollectWheels(engine::SceneObject& parent);
  std::vector<engine::Ref<engine::SceneObject>> wheels_;
};

class VehicleController : public VehicleBehaviour {
 public:
  static void Describe(engine::ComponentType<VehicleController>& type);
};

}  // namespace Behaviours
