#pragma once
// FPSController: the scope's aim controller, on the first-person rig. A drag
// turns `FPSmain` (the rotating part of the rig: camera and rifle model);
// the aim sways, steadies with the rifle's stability, is kicked up by each
// shot, and swings slowly toward a side while the finger rests near that
// screen edge.
//
// How a drag becomes rotation. A touch is a tap until it leaves the 10-pixel
// dead zone around its touch-down point on either axis; from then on it is
// a drag, and all its movement turns the view, the movement made inside the
// zone included (given at once when the finger leaves it), so a slow drag
// turns the view from its first pixel and a tap does not turn it at all.
// Each frame's drag axes ("Mouse X"/"Mouse Y", pixels × 0.1, right and up
// positive, given by FPSInputController as mouseDirection) times
// sensitivityX × sensitivityXMult × aimSensitivity (Y likewise, negated when
// invertY) add to the target angles, clamped to the limits; the turn is
// about the vertical axis (right positive), the pitch about the left axis
// (up positive), both applied to originalRotation. FPSmain then turns
// toward that target by the fraction frame time × Speed. When the scope
// opens, AimFromRig puts FPSmain and the angles back on the rig's own
// orientation (the rig has just turned toward the group), so the first drag
// goes on from the view the player sees.
//
// The sway moves the target angles while the finger drags, by a rule tuned
// at 60 frames a second and applied in proportion to the frame time, so it
// is the same at every frame rate; its effect is multiplied by the
// steadiness (breathHolderVal, which follows the rifle's stability).
//
// Each shot sets stunY (the kick); it falls by a twentieth each frame and
// lifts the lowest pitch the aim may reach while it lasts.
//
// Nothing here runs while the player has no gun control. Frame work runs
// on game time; the camera bob runs on the physics steps. Static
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

  // Pixels a touch must leave its touch-down point by to be a drag; pixels
  // from a screen edge where the rig swings sideways; the frame rate the
  // sway's per-frame rule is tuned at.
  static constexpr float kDeadZone = 10.0f;
  static constexpr float kEdgeZone = 75.0f;
  static constexpr float kSwayFrameRate = 60.0f;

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
  float aimSensitivity = 1.0f;  // the player's setting (PlayerData.AimSensitivity)
  bool invertY = false;         // the player's setting (PlayerData.AimInvertY)
  float rotationX = 0, rotationY = 0, rotationXtemp = 0, rotationYtemp = 0;  // degrees
  engine::Quat originalRotation{};
  float noisedeltaX = 0, noisedeltaY = 0;                // current sway
  float stunY = 0;                                       // current kick
  float breathHolderValtarget = 1, breathHolderVal = 1;  // steadiness
  engine::Vec3 direction{}, rotationDif{}, positionDif{}, lastRotation{};
  engine::Vec3 localCameraPositionTemp{}, localCameraRotationTemp{}, localCameraRotationOffset{};
  float vertical = 0, horizontal = 0;  // screen x and y of the last touch-down
  enum class DragState { Up, Held, Dragging };
  DragState drag = DragState::Up;  // the finger: up, held as a tap, dragging
  engine::Vec2 heldDrag{};         // movement made while Held (axis units)

  void Aim(engine::Vec2 value) { mouseDirection = value; }
  void Holdbreath(float value) { breathHolderValtarget = value; }
  void Stun(float value) { stunY = value; }
  // The rig has turned (the scope opened on the group): FPSmain back to the
  // rig's orientation, the angles and originalRotation from there, the
  // finger's drag started afresh.
  void AimFromRig();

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
