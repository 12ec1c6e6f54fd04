/*
 * Passes a cover's stop settings to the player when CoverInitiate is invoked, or just pauses the
 * player when it enters the trigger. Both routes reach the player through Player(), which caches
 * what it finds in playerControl; with no player they do nothing.
 */
#include "gameplay/route/CoverBehaviour.h"

#include "engine/reflect/ComponentRegistry.h"
#include "engine/core/World.h"
#include "engine/packages/waypoints/WaypointMover.h"
#include "engine/physics/Collider.h"
#include "gameplay/mission/MissionRecord.h"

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
  // Forgets the earlier player, so that enabling looks it up afresh.
  playerControl = {};
  Player();
}

Mission::IPlayer* CoverBehaviour::Player() {
  // An emptied reference casts to null here, which leads on to the search by tag.
  if (auto* player = dynamic_cast<Mission::IPlayer*>(playerControl.Get())) return player;
  engine::SceneObject* tagged = GetWorld().FindWithTag("Player");
  auto* found = tagged != nullptr ? tagged->GetComponent<Mission::IPlayer>() : nullptr;
  // The search yields a Mission::IPlayer, so the cast crosses to the component side of the same
  // object; a null result leaves the reference empty and the next call searches again.
  playerControl = dynamic_cast<engine::Component*>(found);
  return found;
}

void CoverBehaviour::CoverInitiate() {
  Mission::IPlayer* player = Player();
  if (player == nullptr) return;
  player->StopAtCover(pauseTime, camPos, stopAnim, runAnim, currentSpeed, isControl, smoothTime,
                      fpsCamAlignPos);
}

void CoverBehaviour::PauseEvent() {
  if (Mission::IPlayer* player = Player()) player->PauseAtCover();
}

void CoverBehaviour::OnTriggerEntered(engine::Collider& other) {
  if (other.Object().GetComponent<Mission::IPlayer>() != nullptr) PauseEvent();
}

}  // namespace Behaviours
