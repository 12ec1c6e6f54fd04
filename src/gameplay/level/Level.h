#pragma once
// Level: a LevelBehaviour with the designer data of a level template: its
// theme and its map pictures. No behaviour reads them.

#include <string>

#include "gameplay/level/LevelBehaviour.h"
#include "gameplay/level/LevelTypes.h"

namespace Behaviours {

class Level : public LevelBehaviour {
 public:
  static void Describe(engine::ComponentType<Level>& type);

  Enumerations::LevelTypes thisLevelType = Enumerations::LevelTypes::Tutorial;
  std::string notPassedSprite;  // picture names
  std::string passedSprite;
};

}  // namespace Behaviours

namespace Behaviours {

// BonusLevel: the level object of a bonus level (bonus targets and chests
// to shoot, no outlines): a Level that is always a bonus level, whatever
// its `isBonus` field says.
class BonusLevel : public Level {
 public:
  static void Describe(engine::ComponentType<BonusLevel>& type);
  bool IsBonus() const override { return true; }

 protected:
  void OnCreated() override { isBonus = true; }
};

}  // namespace Behaviours
