#pragma once
// FPSInputController: the scope's touch input, on the first-person rig.
// Each frame it hands this frame's drag (the "Mouse X"/"Mouse Y" axes) to
// the aim controller, with the rifle's stability (PlayerData.GunStability) as
// the aim's steadiness target and the player's aim settings
// (PlayerData.AimSensitivity, AimInvertY); and while a finger is on the screen and the
// current rifle's aim ray rests on a target, it asks the holder to shoot —
// every frame, so the rifle's own limits space the shots — unless an
// interface element is selected. The magazine shows "MagBulletStart" while
// firing is asked for, "MagBulletStop" otherwise. Main thread only.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
template <typename T>
class ComponentType;
}

namespace Weapons {

class FPSController;
class GunHanddle;

class FPSInputController : public engine::Component {
 public:
  static void Describe(engine::ComponentType<FPSInputController>& type);

  bool touchHold = false;
  engine::Ref<GunHanddle> gunHanddle;   // found on this object when unset
  engine::Ref<FPSController> FPSmotor;  // found on this object when unset
  float tempStability = 0.0f;           // not used

 protected:
  void OnCreated() override;
  void EachFrame() override;
};

}  // namespace Weapons
