#pragma once
// What one play session remembers: whether the player may still continue
// after a defeat, and the enemies killed so far.

#include <cstdint>

namespace Models {

struct SessionData {
  bool canContinue = false;
  std::int32_t enemyKills = 0;
};

}  // namespace Models
