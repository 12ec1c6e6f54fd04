#pragma once
// Gun: the player's rifle as the mission loop sees it: the shots left for the
// level (`Clip`) and the reset at every level start. The rifle's firing,
// bolt and reload cycle builds on this type.
//
// Static `gun` is the current rifle (the one created last; empty once it is
// destroyed). Main thread only.

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
template <typename T>
class ComponentType;
}

namespace Weapons {

class Gun : public engine::Component {
 public:
  static void Describe(engine::ComponentType<Gun>& type);

  static inline engine::Ref<Gun> gun{};

  std::int32_t Clip = 30;   // shots left; filled from PlayerData.GunAmmo
  std::int32_t AmmoIn = 1;  // a cartridge is chambered
  std::int32_t gunState = 0;

  // Back to a chambered, ready rifle with a full level clip:
  // Clip := PlayerData.GunAmmo, plus 3 after a continue bought with a
  // rewarded ad (the defeat model's AdSuccess).
  void GunReset();

 protected:
  void OnCreated() override;
  void OnStarted() override;
};

}  // namespace Weapons
