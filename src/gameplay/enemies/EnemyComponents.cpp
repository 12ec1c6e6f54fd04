/*
 * Ties the enemy code to the names content files use: one call gives the registry the AnimState
 * values first, then the component classes. Each entry pairs a string with a C++ value or type, so
 * renaming the C++ side leaves the content name as it was, while changing a string changes what
 * content has to say. A new component in this folder needs its own entry here before content can
 * name it through this function.
 */
#include "gameplay/enemies/EnemyComponents.h"

#include "engine/reflect/ComponentRegistry.h"
#include "gameplay/enemies/AnimationController.h"
#include "gameplay/enemies/DamageManager.h"
#include "gameplay/enemies/Enemy.h"
#include "gameplay/enemies/EnemyAdvanced.h"
#include "gameplay/enemies/EnemyBullet.h"
#include "gameplay/enemies/EnemyController.h"
#include "gameplay/enemies/EnemyManager.h"
#include "gameplay/enemies/EnemySpawner.h"
#include "gameplay/enemies/EnemyUIController.h"
#include "gameplay/enemies/LiveTarget.h"
#include "gameplay/enemies/OpenGroupMarker.h"
#include "gameplay/enemies/SetRenderQueue.h"
#include "gameplay/enemies/TargetIndicatorView.h"

void RegisterEnemyComponents(engine::ComponentRegistry& registry) {
  using Enumerations::AnimState;
  // The pairs are written out by hand, so an AnimState value added later is not known by name
  // until it gets a pair here. Spelling and case follow the enumerators, as in FiretoCrouch and
  // Crawl_Start.
  registry.RegisterEnum<AnimState>("AnimState", {{"Idle", AnimState::Idle},
                                                 {"RifleSprintStart", AnimState::RifleSprintStart},
                                                 {"RifleSprintLoop", AnimState::RifleSprintLoop},
                                                 {"RifleWalkStop", AnimState::RifleWalkStop},
                                                 {"FiretoCrouch", AnimState::FiretoCrouch},
                                                 {"CrouchtoFire", AnimState::CrouchtoFire},
                                                 {"RifleCrouchLoop", AnimState::RifleCrouchLoop},
                                                 {"Crawl_Start", AnimState::Crawl_Start},
                                                 {"Crawl_Stop", AnimState::Crawl_Stop},
                                                 {"Jump", AnimState::Jump},
                                                 {"Dead", AnimState::Dead},
                                                 {"SprintStopPB", AnimState::SprintStopPB},
                                                 {"VaultPB", AnimState::VaultPB},
                                                 {"PaintballDead", AnimState::PaintballDead}});
  // Names carry no namespace: Controller, Managers, Behaviours and Views types share one flat set,
  // so a new entry needs a name not already in the list.
  registry.Register<Controller::AnimationController>("AnimationController");
  registry.Register<Controller::DamageManager>("DamageManager");
  registry.Register<Controller::EnemyController>("EnemyController");
  registry.Register<Managers::EnemyManager>("EnemyManager");
  registry.Register<Behaviours::LiveTarget>("LiveTarget");
  registry.Register<Controller::EnemyAdvanced>("EnemyAdvanced");
  registry.Register<Behaviours::EnemyBullet>("EnemyBullet");
  registry.Register<Controller::EnemySpawner>("EnemySpawner");
  registry.Register<Controller::Enemy>("Enemy");
  registry.Register<Controller::EnemyUIController>("EnemyUIController");
  registry.Register<Views::TargetIndicatorView>("TargetIndicatorView");
  registry.Register<Views::OpenGroupMarker>("OpenGroupMarker");
  registry.Register<Behaviours::SetRenderQueue>("SetRenderQueue");
}
