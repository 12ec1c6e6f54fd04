/*
 * Reuses GunInfo's fields and firing unchanged, and overwrites one static handle at each creation.
 */
#include "gameplay/mounted/MortarAutoFire.h"

#include "engine/reflect/ComponentRegistry.h"

namespace Behaviours {

void MortarAutoFire::Describe(engine::ComponentType<MortarAutoFire>& type) {
  type.Inherit<GunInfo>();
}

void MortarAutoFire::OnCreated() {
  autofire = this;
}

}  // namespace Behaviours
