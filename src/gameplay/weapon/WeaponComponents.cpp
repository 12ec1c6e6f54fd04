/*
 * Registers the weapon components and the vision modes under the text names by which the registry
 * knows them.
 */
#include "gameplay/weapon/WeaponComponents.h"

#include "engine/reflect/ComponentRegistry.h"
#include "gameplay/weapon/FPSController.h"
#include "gameplay/weapon/FPSInputController.h"
#include "gameplay/weapon/Gun.h"
#include "gameplay/weapon/GunHanddle.h"
#include "gameplay/weapon/GunMecanim.h"
#include "gameplay/weapon/GunRecoil.h"
#include "gameplay/weapon/VisionController.h"
#include "core/Visions.h"

void RegisterWeaponComponents(engine::ComponentRegistry& registry) {
  using Enumerations::Visions;
  // These texts are separate from the C++ names: renaming an enumerator does not change them,
  // while changing a text affects content that uses it.
  registry.RegisterEnum<Visions>("Visions", {{"Default", Visions::Default},
                                             {"NightDefaultMode", Visions::NightDefaultMode},
                                             {"TrijiconThermal", Visions::TrijiconThermal},
                                             {"VulcanMGNight", Visions::VulcanMGNight}});
  // GunMecanim's Describe inherits Gun's description, so a field added to Gun's description
  // concerns both registrations.
  registry.Register<Weapons::Gun>("Gun");
  registry.Register<Weapons::GunMecanim>("GunMecanim");
  registry.Register<Weapons::GunHanddle>("GunHanddle");
  registry.Register<Weapons::GunRecoil>("GunRecoil");
  registry.Register<Weapons::FPSController>("FPSController");
  registry.Register<Weapons::FPSInputController>("FPSInputController");
  registry.Register<Weapons::VisionController>("VisionController");
}
