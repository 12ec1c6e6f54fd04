#pragma once
// The defaults of one item kind, held by ItemManager per ItemType: the ids of
// the default rifle and armour. `rotationSpeed` is content kept for the shop
// preview and not read yet.

#include <string>

#include "catalogue/ItemType.h"

namespace engine {
template <typename T>
class RecordType;
}

namespace Models {

struct ItemSettings {
  std::string defaultWeaponId;
  std::string defaultArmorId;
  float rotationSpeed = 0.0f;
};

// The settings as the catalogue file writes them: with the kind they are
// for. Every field but rotationSpeed is required.
struct ItemSettingsEntry : ItemSettings {
  Enumerations::ItemType itemType = Enumerations::ItemType::SniperGun;

  static void Describe(engine::RecordType<ItemSettingsEntry>& type);
};

}  // namespace Models
