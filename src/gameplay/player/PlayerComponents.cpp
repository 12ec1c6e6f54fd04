/*
 * Gives content its string names for the player component classes, with one registration per class
 * and no state kept here.
 */
#include "gameplay/player/PlayerComponents.h"

#include "engine/reflect/ComponentRegistry.h"
#include "gameplay/player/AnimationEvent.h"
#include "gameplay/player/CameraFollow.h"
#include "gameplay/player/CameraShake.h"
#include "gameplay/player/Click.h"
#include "gameplay/player/Move.h"
#include "gameplay/player/PlayerController.h"

void RegisterPlayerComponents(engine::ComponentRegistry& registry) {
  // The names carry no namespace, although the classes come from both Controller and Behaviours.
  registry.Register<Controller::PlayerController>("PlayerController");
  registry.Register<Controller::CameraFollow>("CameraFollow");
  registry.Register<Controller::CameraShake>("CameraShake");
  registry.Register<Behaviours::AnimationEvent>("AnimationEvent");
  registry.Register<Behaviours::Move>("Move");
  registry.Register<Behaviours::Click>("Click");
}
