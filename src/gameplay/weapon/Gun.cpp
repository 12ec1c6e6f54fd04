#include "gameplay/weapon/Gun.h"

#include "engine/content/ComponentRegistry.h"
#include "persistence/PlayerData.h"

namespace Weapons {

void Gun::Describe(engine::ComponentType<Gun>& type) {
  type.Field("Clip", &Gun::Clip);
  type.Operation("GunReset", &Gun::GunReset);
}

void Gun::OnCreated() {
  gun = this;
}

void Gun::OnStarted() {
  Clip = Managers::PlayerData::GunAmmo();
}

void Gun::GunReset() {
  AmmoIn = 1;
  gunState = 0;
  // The continue bonus (3 shots while the defeat model's AdSuccess is set)
  // is added here once the defeat screen's model exists.
  Clip = Managers::PlayerData::GunAmmo();
}

}  // namespace Weapons
