#pragma once
// The loot boxes that fill over several missions. This build has none: no
// level fills a box and no level carries one.

#include "core/SingletonBehaviour.h"

namespace Models {
class LootBoxData;
}  // namespace Models

namespace Managers {

// A box's fill before and after a won level, and the box when it is full.
struct LootBoxProgress {
  float previous = 0.0f;
  float current = 0.0f;
  const Models::LootBoxData* lootBox = nullptr;
};

class LootBoxManager final : public Veldmark::Core::SingletonBehaviour<LootBoxManager> {
 public:
  LootBoxProgress GetLootBoxProgress(int level) const {
    (void)level;
    return {};
  }
  bool HasLootBox(int level) const {
    (void)level;
    return false;
  }
};

}  // namespace Managers
