#include "gameplay/level/LevelComponents.h"

#include "engine/content/ComponentRegistry.h"
#include "gameplay/level/Level.h"
#include "gameplay/level/LevelBehaviour.h"
#include "gameplay/level/LevelManager.h"

void RegisterLevelComponents(engine::ComponentRegistry& registry) {
  using Enumerations::LevelTypes;
  registry.RegisterEnum<LevelTypes>("LevelTypes", {{"Tutorial", LevelTypes::Tutorial},
                                                   {"Desert", LevelTypes::Desert},
                                                   {"Forest", LevelTypes::Forest},
                                                   {"Snow", LevelTypes::Snow},
                                                   {"City", LevelTypes::City},
                                                   {"Island", LevelTypes::Island},
                                                   {"RuinedCity", LevelTypes::RuinedCity},
                                                   {"Rescue", LevelTypes::Rescue}});
  registry.Register<Behaviours::LevelBehaviour>("LevelBehaviour");
  registry.Register<Behaviours::Level>("Level");
  registry.Register<Managers::LevelManager>("LevelManager");
}
