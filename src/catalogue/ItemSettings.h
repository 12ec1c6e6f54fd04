#pragma once
// The defaults of one item kind, held by ItemManager per ItemType: the ids of
// the default rifle and armour. `rotationSpeed` is content kept for the shop
// preview and not read yet.

#include <string>

namespace Models {

struct ItemSettings {
  std::string defaultWeaponId;
  std::string defaultArmorId;
  float rotationSpeed = 0.0f;
};

}  // namespace Models
