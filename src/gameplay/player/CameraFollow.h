#pragma once
// CameraFollow: the third-person follow camera. Each frame (after the
// player has moved) camTransform eases toward Target + Offset — toward
// endTarget itself, without the offset, while endCam is set — on a
// critically damped spring with smoothing time SmoothTime (game seconds),
// and this object then turns to look at LookAt. The player's camera moves
// change Offset and SmoothTime (over the shoulder, defeat view, back to the
// player's saveCamPos).
//
// Static `cam` is the follow camera created last. Put the camera's shake
// (CameraShake) on a child: it holds its own local position. Main thread
// only.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Vec3.h"

namespace engine {
template <typename T>
class ComponentType;
}

namespace Controller {

class CameraFollow : public engine::Component {
 public:
  static void Describe(engine::ComponentType<CameraFollow>& type);

  static inline engine::Ref<CameraFollow> cam{};

  bool endCam = false;
  engine::Ref<engine::SceneObject> endTarget;
  engine::Ref<engine::SceneObject> Target;
  engine::Ref<engine::SceneObject> LookAt;
  engine::Ref<engine::SceneObject> camTransform;  // the object moved; this object when unset
  engine::Vec3 Offset{};
  float SmoothTime = 0.25f;
  engine::Vec3 velocity{};  // the spring's state

  void FrontCamMove(bool value) { endCam = value; }

 protected:
  void OnCreated() override;
  void AfterFrame() override;
};

}  // namespace Controller
