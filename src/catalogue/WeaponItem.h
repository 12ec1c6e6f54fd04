#pragma once
// A sniper rifle of the item catalogue: the item plus the rifle's vision
// mode, stability, damage, clip size and scope picture (an asset name, drawn
// in the crosshair while the rifle is selected).

#include <cstdint>
#include <string>

#include "core/Visions.h"
#include "catalogue/ItemData.h"

namespace Models {

class WeaponItem final : public ItemData {
 public:
  WeaponItem() = default;

  // The item's fields and the rifle's; gunStability, gunDamege and gunAmmo
  // are required.
  static void Describe(engine::RecordType<WeaponItem>& type);

  Enumerations::Visions levelVision = Enumerations::Visions::Default;
  float gunStability = 0.0f;
  std::int32_t gunDamege = 0;  // the rifle's damage
  std::int32_t gunAmmo = 0;    // rounds in the clip
  std::string weaponScope;
};

}  // namespace Models
