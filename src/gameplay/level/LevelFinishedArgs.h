#pragma once
// The outcome of a level, passed with LevelManager::LevelCompleted.

namespace Models {

struct LevelFinishedArgs {
  bool success = false;  // true when the level was won
};

}  // namespace Models
