/*
 * Reads the mission's level, player and display back from component handles. Interfaces are
 * recovered by dynamic_cast, so a destroyed object and a component lacking the interface both read
 * as null.
 */
#include "gameplay/mission/MissionRecord.h"

#include "engine/core/SceneObject.h"

namespace Mission {

ILevel* Record::Level() {
  return dynamic_cast<ILevel*>(level_.Get());
}

// Needs no ILevel, so it answers for whatever component was recorded.
engine::SceneObject* Record::LevelRoot() {
  engine::Component* level = level_.Get();
  return level != nullptr ? &level->Object() : nullptr;
}

Enumerations::Visions Record::LevelVision() {
  const ILevel* level = Level();
  return level != nullptr ? level->Vision() : Enumerations::Visions::Default;
}

// False without a level.
bool Record::LevelIsBonus() {
  const ILevel* level = Level();
  return level != nullptr && level->IsBonus();
}

IDistanceDisplay* Record::DistanceDisplay() {
  return dynamic_cast<IDistanceDisplay*>(distance_.Get());
}

IPlayer* Record::Player() {
  return dynamic_cast<IPlayer*>(player_.Get());
}

engine::SceneObject* Record::PlayerObject() {
  engine::Component* player = player_.Get();
  return player != nullptr ? &player->Object() : nullptr;
}

}  // namespace Mission
