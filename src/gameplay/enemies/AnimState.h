#pragma once
// The named animation states of the player and ally characters. The
// animation driver plays the state whose name is exactly the member's name
// (AnimStateName).

#include <cstdint>
#include <string_view>

namespace Enumerations {

enum class AnimState : std::int32_t {
  Idle = 0,
  RifleSprintStart = 1,
  RifleSprintLoop = 2,
  RifleWalkStop = 3,
  FiretoCrouch = 4,
  CrouchtoFire = 5,
  RifleCrouchLoop = 6,
  Crawl_Start = 7,
  Crawl_Stop = 8,
  Jump = 9,
  Dead = 10,
  SprintStopPB = 11,
  VaultPB = 12,
  PaintballDead = 13,
};

// The member's name ("RifleSprintStart"); empty for a value outside the list.
std::string_view AnimStateName(AnimState state);

}  // namespace Enumerations
