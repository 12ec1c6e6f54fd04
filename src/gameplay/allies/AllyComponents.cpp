/*
 * Enters the VehicleType enum and then the ally and vehicle components in the caller's registry,
 * each under a text name written out here.
 */
#include "gameplay/allies/AllyComponents.h"

#include "engine/reflect/ComponentRegistry.h"
#include "gameplay/allies/AllyAnimation.h"
#include "gameplay/allies/AllyControl.h"
#include "gameplay/allies/EndOfLine.h"
#include "gameplay/allies/FollowThePath.h"
#include "gameplay/allies/VehicleBehaviour.h"

void RegisterAllyComponents(engine::ComponentRegistry& registry) {
  using Enumerations::VehicleType;
  // Texts and values are paired by hand, so a new enum value has no name in the registry until its
  // pair is added.
  registry.RegisterEnum<VehicleType>(
      "VehicleType",
      {{"Land", VehicleType::Land}, {"Air", VehicleType::Air}, {"Sea", VehicleType::Sea}});
  registry.Register<Controller::AllyControl>("AllyControl");
  registry.Register<Controller::AllyAnimation>("AllyAnimation");
  registry.Register<Behaviours::VehicleBehaviour>("VehicleBehaviour");
  registry.Register<Behaviours::VehicleController>("VehicleController");
  registry.Register<Behaviours::FollowThePath>("FollowThePath");
  registry.Register<Behaviours::EndOfLine>("EndOfLine");
}
