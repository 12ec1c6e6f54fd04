#pragma once
// GunRecoil: the rifle model's kick. Fire() throws the recoil point back by
// RecoilKickBack (a random sideways and vertical part, the full backward
// part); each physics step the recoil eases back toward CurrentRecoil1 and
// RecoilPositionTranform follows it. Static `recoil` is the one created
// last. Physics steps run on game time. Main thread only.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Vec3.h"

namespace engine {
template <typename T>
class ComponentType;
}

namespace Weapons {

class GunRecoil : public engine::Component {
 public:
  static void Describe(engine::ComponentType<GunRecoil>& type);

  static inline engine::Ref<GunRecoil> recoil{};

  engine::Ref<engine::SceneObject> RecoilPositionTranform;  // the part that kicks
  engine::Ref<engine::SceneObject> RecoilRotationTranform;  // not used
  float PositionDampTime = 10.0f;  // how fast the part follows the recoil point
  float RotationDampTime = 10.0f;  // not used
  float Recoil = 5.0f;             // how fast the recoil point eases back
  engine::Vec3 RecoilRotation{};   // not used
  engine::Vec3 RecoilKickBack{0.02f, 0.02f, -0.1f};
  engine::Vec3 CurrentRecoil1{};  // where the recoil point rests
  engine::Vec3 CurrentRecoil{};   // the recoil point now

  void Fire();

 protected:
  void OnCreated() override;
  void EachPhysicsStep() override;
};

}  // namespace Weapons
