/*
 * Describes the level types' fields for content files; each type inherits its base's description
 * first, so a BonusLevel also accepts Level and LevelBehaviour fields.
 */
#include "gameplay/level/Level.h"

#include "engine/reflect/ComponentRegistry.h"

namespace Behaviours {

void Level::Describe(engine::ComponentType<Level>& type) {
  type.Inherit<LevelBehaviour>();
  type.Field("thisLevelType", &Level::thisLevelType);
  type.Field("notPassedSprite", &Level::notPassedSprite);
  type.Field("passedSprite", &Level::passedSprite);
}

void BonusLevel::Describe(engine::ComponentType<BonusLevel>& type) {
  type.Inherit<Level>();
}

}  // namespace Behaviours
