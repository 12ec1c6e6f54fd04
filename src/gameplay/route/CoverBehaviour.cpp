#include "gameplay/route/CoverBehaviour.h"

#include "engine/reflect/ComponentRegistry.h"
#include "engine/core/World.h"
#include "engine/packages/waypoints/WaypointMover.h"
#include "engine/physics/Collider.h"
#include "gameplay/player/PlayerController.h"

namespace Behaviours {

void CoverBehaviour::Describe(engine::ComponentType<CoverBehaviour>& type) {
  type.Field("createPos", &CoverBehaviour::createPos);
  type.Field("camPos", &CoverBehaviour::camPos);
  type.Field("coverOffset", &CoverBehaviour::coverOffset);
  type.Field("coverRot", &CoverBehaviour::coverRot);
  type.Field("stopAnim", &CoverBehaviour::stopAnim);
  type.Field("runAnim", &CoverBehaviour::runAnim);
  type.Field("pauseAnim", &CoverBehaviour::pauseAnim);
  type.Field("currentSpeed", &CoverBehaviour::currentSpeed);
  type.Field("pauseTime", &CoverBehaviour::pauseTime);
  type.Field("isControl", &CoverBehaviour::isControl);
  type.Field("smoothTime", &CoverBehaviour::smoothTime);
  type.Field("fpsCamAlignPos", &CoverBehaviour::fpsCamAlignPos);
  type.Field("eventCover", &CoverBehaviour::eventCover);
  type.Operation("CoverInitiate", &CoverBehaviour::CoverInitiate);
  type.Operation("PauseEvent", &CoverBehaviour::PauseEvent);
}

void CoverBehaviour::OnEnabled() {
  playerControl = {};
  Player();
}

Controller::PlayerController* CoverBehaviour::Player() {
  if (Controller::PlayerController* player = playerControl.Get()) return player;
  engine::SceneObject* tagged = GetWorld().FindWithTag("Player");
  playerControl =
      tagged != nullptr ? tagged->GetComponent<Controller::PlayerController>() : nullptr;
  return playerControl.Get();
}

void CoverBehaviour::CoverInitiate() {
  Controller::PlayerController* player = Player();
  if (player == nullptr) return;
  player->CoverStopAnim(pauseTime, camPos, stopAnim, runAnim, currentSpeed, isControl, smoothTime,
                        fpsCamAlignPos);
}

void CoverBehaviour::PauseEvent() {
  Controller::PlayerController* player = Player();
  if (player == nullptr) return;
  player->isGunControl = true;
  if (engine::WaypointMover* mover = player->RouteMover()) mover->Stop();
}

void CoverBehaviour::OnTriggerEntered(engine::Collider& other) {
  if (other.Object().GetComponent<Controller::PlayerController>() != nullptr) PauseEvent();
}

}  // namespace Behaviours
