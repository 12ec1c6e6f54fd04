#include "gameplay/weapon/WeaponComponents.h"

#include "engine/content/ComponentRegistry.h"
#include "gameplay/weapon/Gun.h"
#include "gameplay/weapon/Visions.h"

void RegisterWeaponComponents(engine::ComponentRegistry& registry) {
  using Enumerations::Visions;
  registry.RegisterEnum<Visions>("Visions", {{"Default", Visions::Default},
                                             {"NightDefaultMode", Visions::NightDefaultMode},
                                             {"TrijiconThermal", Visions::TrijiconThermal},
                                             {"VulcanMGNight", Visions::VulcanMGNight}});
  registry.Register<Weapons::Gun>("Gun");
}
