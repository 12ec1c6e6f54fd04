/*
 * Makes the level enumeration and the level, manager, tutorial and button components known to the
 * registry under the names content files use. RegisterLevelComponents() runs the enumeration step
 * itself, so a caller needs the other function only when it wants the enumeration alone.
 */
#include "gameplay/level/LevelComponents.h"

#include "engine/reflect/ComponentRegistry.h"
#include "gameplay/level/GameManager.h"
#include "gameplay/level/GameStateWhileAd.h"
#include "gameplay/level/Level.h"
#include "gameplay/level/LevelBehaviour.h"
#include "gameplay/level/LevelManager.h"
#include "gameplay/level/ReplayButton.h"
#include "gameplay/level/SniperTutorialBehaviour.h"
#include "gameplay/level/TutorialBaseBehaviour.h"
#include "gameplay/level/TutorialManager.h"

void RegisterLevelEnums(engine::ComponentRegistry& registry) {
  using Enumerations::LevelTypes;
  // The strings are what content is matched against, so changing one breaks files that use the old
  // spelling, even if the enumerator keeps its name.
  registry.RegisterEnum<LevelTypes>("LevelTypes", {{"Tutorial", LevelTypes::Tutorial},
                                                   {"Desert", LevelTypes::Desert},
                                                   {"Forest", LevelTypes::Forest},
                                                   {"Snow", LevelTypes::Snow},
                                                   {"City", LevelTypes::City},
                                                   {"Island", LevelTypes::Island},
                                                   {"RuinedCity", LevelTypes::RuinedCity},
                                                   {"Rescue", LevelTypes::Rescue}});
}

void RegisterLevelComponents(engine::ComponentRegistry& registry) {
  // LevelTypes goes in ahead of Level, whose thisLevelType field is of that type.
  RegisterLevelEnums(registry);
  // Base types come before derived ones: Level inherits LevelBehaviour's description, and
  // BonusLevel inherits Level's.
  registry.Register<Behaviours::LevelBehaviour>("LevelBehaviour");
  registry.Register<Behaviours::Level>("Level");
  registry.Register<Behaviours::BonusLevel>("BonusLevel");
  registry.Register<Managers::LevelManager>("LevelManager");
  registry.Register<Managers::GameManager>("GameManager");
  registry.Register<Managers::TutorialManager>("TutorialManager");
  registry.Register<Behaviours::TutorialBaseBehaviour>("TutorialBaseBehaviour");
  registry.Register<Behaviours::SniperTutorialBehaviour>("SniperTutorialBehaviour");
  registry.Register<Miscellaneous::GameStateWhileAd>("GameStateWhileAd");
  registry.Register<Miscellaneous::ReplayButton>("ReplayButton");
}
