#pragma once
// GunHanddle: the weapon holder on the first-person rig. It holds the
// rifles (its children unless listed), shows one of them (CurrentGun), and
// is the one way a shot is asked for: Shoot() kicks the rifle model
// (GunRecoil), asks the rifle to fire, and then calls ShootAction (soldiers
// notice the shot there), all three whether or not the rifle fired. Nothing
// happens without a current rifle, without the player's gun control, or
// while the rig is hidden.
//
// When it starts: every rifle gets FPScamera as its NormalCamera and that
// camera's view angle as fovTemp, and rifle 0 is shown. Main thread only.

#include <cstdint>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
template <typename T>
class ComponentType;
class Camera;
}  // namespace engine

namespace Weapons {

class Gun;

class GunHanddle : public engine::Component {
 public:
  static void Describe(engine::ComponentType<GunHanddle>& type);

  // Called after each shot asked for (see the header comment).
  engine::CallbackList<> ShootAction;
  engine::Ref<engine::Camera> FPScamera;
  std::vector<engine::Ref<Gun>> Guns;
  std::int32_t GunIndex = 0;
  engine::Ref<Gun> CurrentGun;

  void Shoot();
  // The current rifle's aim steadiness target := value.
  void HoldBreath(float value);
  // Shows rifle `index`, hides the others; an index outside Guns is ignored.
  void SwitchGun(std::int32_t index);

 protected:
  void OnStarted() override;
};

}  // namespace Weapons
