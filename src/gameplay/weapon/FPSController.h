#pragma once
// FPSController: the scope's aim controller, on the first-person rig. A drag
// turns `FPSmain` (the rotating part of the rig: camera and rifle model);
// the aim sways, steadies with the rifle's stability, is kicked up by each
// shot, and swings slowly toward a side while the finger rests near that
// screen edge.
//
// How a drag becomes rotation (per frame, while the finger is down and has
// left the 10-pixel dead zone around its touch-down point on either axis):
// the frame's drag axes ("Mouse X"/"Mouse Y", pixels × 0.1, given by
// FPSInputController as mouseDirection) times sensitivityX × sensitivityXMult
// (Y likewise) add to the target angles, clamped to the limits; the turn is
// about the vertical axis (right positive), the pitch about the left axis
// (up positive), both applied to originalRotation (FPSmain's local rotation
// when the controller starts, and again after each edge swing). FPSmain
// then turns toward that target by the fraction frame time × Speed.
//
// Each shot sets stunY (the kick); it falls by a twentieth each frame and
// lifts the lowest pitch the aim may reach while it lasts.
//
// Nothing here runs while the player has no gun control. Frame work runs
// on game time; touch-down points are read on the physics steps. Static
// `fpsController` is the controller created last. Main thread only.

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Quat.h"
#include "engine/math/Vec2.h"
#include "engine/math/Vec3.h"

namespace engine {
template <typename T>
class ComponentType;
class Camera;
class CharacterMover;
}  // namespace engine

namespace Weapons {

class FPSController : public engine::Component {
 public:
  static void Describe(engine::ComponentType<FPSController>& type);

  static inline engine::Ref<FPSController> fpsController{};

  // Pixels a touch must leave its touch-down point by before a drag turns
  // the view; pixels from a screen edge where the rig swings sideways; the
  // distance a new touch-down must lie from the stored point to replace it.
  static constexpr float kDeadZone = 10.0f;
  static constexpr float kEdgeZone = 75.0f;
  static constexpr float kTouchDownMove = 5.0f;

  // --- Designer-set -------------------------------------------------------
  engine::Ref<engine::CharacterMover> motor;  // the rig's mover (its speed bobs the camera)
  engine::Ref<engine::Camera> FPSCamera;
  engine::Ref<engine::SceneObject> FPSmain;  // the rotating part of the rig
  float sensitivityX = 1.0f;                 // degrees per drag-axis unit
  float sensitivityY = 1.0f;
  float minimumX = -60.0f, maximumX = 60.0f;  // turn limits, degrees
  float minimumY = -30.0f, maximumY = 30.0f;  // pitch limits, degrees
  float Speed = 10.0f;                        // smoothing rate
  float noiseX = 1.0f, noiseY = 1.0f;         // sway strength
  bool Noise = true;                          // sway on

  // --- State ----------------------------------------------------------------
  engine::Vec2 mouseDirection{};                           // this frame's drag (axis units)
  float sensitivityXMult = 1.0f, sensitivityYMult = 1.0f;  // the rifle's MouseSensitive
  float rotationX = 0, rotationY = 0, rotationXtemp = 0, rotationYtemp = 0;  // degrees
  engine::Quat originalRotation{};
  float noisedeltaX = 0, noisedeltaY = 0;                // current sway
  float stunY = 0;                                       // current kick
  float breathHolderValtarget = 1, breathHolderVal = 1;  // steadiness
  engine::Vec3 direction{}, rotationDif{}, positionDif{}, lastRotation{};
  engine::Vec3 localCameraPositionTemp{}, localCameraRotationTemp{}, localCameraRotationOffset{};
  float vertical = 0, horizontal = 0;  // screen x and y of the last touch-down

  void Aim(engine::Vec2 value) { mouseDirection = value; }
  void Holdbreath(float value) { breathHolderValtarget = value; }
  void Stun(float value) { stunY = value; }

 protected:
  void OnCreated() override;
  void OnStarted() override;
  void EachPhysicsStep() override;
  void EachFrame() override;

 private:
  bool HasGunControl() const;
  void ClampAngles();
  // Holding at an edge: swing toward the limit of that side.
  void SwingTowardEdge(engine::Transform& rig, float turnLimit);
};

}  // namespace Weapons
