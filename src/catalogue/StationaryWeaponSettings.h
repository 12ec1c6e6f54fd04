#pragma once
// The defaults of the mounted weapons, declared with the catalogue; nothing
// reads them yet.

#include <string>

namespace Models {

struct StationaryWeaponSettings {
  std::string defaultWeaponId;
  float rotationSpeed = 0.0f;
};

}  // namespace Models
