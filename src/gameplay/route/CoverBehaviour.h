#pragma once
// CoverBehaviour: one firing position on the player's route. A cover template
// carries it; the route set-up (WPBehaviour) places a copy of the template
// under each waypoint and hooks the copy's eventCover to the player's
// waypoint mover, so reaching that waypoint calls it. The content binds
// CoverInitiate to eventCover, which hands this cover's stop (pose, pause,
// gun control, camera alignment) to the player.
//
// A collider entering the cover's trigger whose object has the player
// (Mission::IPlayer) also stops the player there, with gun control
// (PauseEvent).
//
// The cover belongs to its level (it is a child of a route waypoint) and goes
// with it. `playerControl` is found when the cover is enabled and again when
// it is needed and gone. Times are game seconds. Main thread only.

#include <string>

#include "engine/core/Callback.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Quat.h"
#include "engine/math/Vec3.h"

namespace engine {
template <typename T>
class ComponentType;
}

namespace Mission {
class IPlayer;
}

namespace Behaviours {

class CoverBehaviour : public engine::Component {
 public:
  static void Describe(engine::ComponentType<CoverBehaviour>& type);

  // Designer data: the last cover made from a template. Templates are
  // read-only data here, so the route set-up keeps its copies in
  // WPBehaviour::coverIniList instead of writing this.
  engine::Ref<engine::SceneObject> createPos;
  engine::Vec3 camPos{};          // camera position for this stop (handed on, unused)
  engine::Vec3 coverOffset{};     // local position under the waypoint
  engine::Quat coverRot{};        // local rotation under the waypoint
  std::string stopAnim;           // the player's animation state here
  std::string runAnim;            // the player's run when leaving
  std::string pauseAnim;          // designer data, not read
  float currentSpeed = 0.0f;      // handed on, unused by the player
  float pauseTime = 0.0f;         // game seconds the player pauses here; 0: stops
  bool isControl = true;          // the player may aim and shoot here
  float smoothTime = 0.0f;        // game seconds before the player runs on
  engine::Vec3 fpsCamAlignPos{};  // first-person rig offset at this cover
  // Called by the player's waypoint mover at this cover's waypoint.
  engine::CallbackList<> eventCover;
  engine::Ref<engine::Component> playerControl;  // the player (a Mission::IPlayer)

  // Hands this cover's stop to the player (Mission::IPlayer::StopAtCover).
  void CoverInitiate();
  // The player may shoot, and its waypoint mover stops.
  void PauseEvent();

 protected:
  void OnEnabled() override;
  void OnTriggerEntered(engine::Collider& other) override;

 private:
  Mission::IPlayer* Player();
};

}  // namespace Behaviours
