/*
 * Enters the mounted weapons' component types and AllAutoGunControl's enums into the given
 * registry in one call, and keeps no state of its own.
 */
#include "gameplay/mounted/MountedComponents.h"

#include "engine/reflect/ComponentRegistry.h"
#include "gameplay/mounted/AllAutoGunControl.h"
#include "gameplay/mounted/ExplodingProjectile.h"
#include "gameplay/mounted/GunControl.h"
#include "gameplay/mounted/GunInfo.h"
#include "gameplay/mounted/ImpactBlast.h"
#include "gameplay/mounted/MortarAutoFire.h"
#include "gameplay/mounted/ProjectilePredictor.h"
#include "gameplay/mounted/destroyMe.h"

void RegisterMountedComponents(engine::ComponentRegistry& registry) {
  Behaviours::AllAutoGunControl::RegisterEnums(registry);
  // Each string is the name a type is registered under, and need not change when the C++ class is
  // renamed. GunInfo goes in ahead of MortarAutoFire, whose description inherits its fields.
  registry.Register<Behaviours::GunInfo>("GunInfo");
  registry.Register<Behaviours::MortarAutoFire>("MortarAutoFire");
  registry.Register<Behaviours::GunControl>("GunControl");
  registry.Register<Behaviours::ExplodingProjectile>("ExplodingProjectile");
  registry.Register<Behaviours::destroyMe>("destroyMe");
  registry.Register<Behaviours::AllAutoGunControl>("AllAutoGunControl");
  registry.Register<Behaviours::SelectMountedGun>("SelectMountedGun");
  registry.Register<Behaviours::ProjectilePredictor>("ProjectilePredictor");
  registry.Register<Behaviours::ImpactBlast>("ImpactBlast");
}
