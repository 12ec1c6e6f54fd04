#pragma once
// The loot boxes that fill over several won levels, as a designed table:
// `lootBoxes`, in ascending `rewardedAt`, read from the content file named
// by `table` when the manager is created in a world with content (or given
// with SetLootBoxes).
//
// GetLootBoxProgress(level): the box is the first entry whose rewardedAt is
// at least `level`; with base the rewardedAt of the entry before it (0 for
// the first) and span = rewardedAt - base, the progress is
// ((level - base - 1) / span, (level - base) / span, box). No box: (0, 0,
// none). `level` is the stored level number after the won level was added.
// A box is full when the current fill is within 0.01 of 1.
//
// OwedLootBox(level): the box a win at `level` must still grant, if any: the
// box that has just filled, else the last box full before `level` whose
// collection was never stored (a failed write), which is offered again.
//
// The table file ("boxes": [{"kind": "Weapon" | "Armor", "rewardedAt",
// "rewardId", "adRewardId", "quantity" (default 1)}]) is read by
// LoadLootBoxTable, which lists every problem of form and order: two boxes
// with the same rewardedAt, or out of order, are errors (the second could
// never be reached). A SingletonBehaviour; main thread only.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/SingletonBehaviour.h"
#include "ui/screens/lootbox/LootBoxData.h"

namespace engine {
template <typename T>
class ComponentType;
}  // namespace engine

namespace Managers {

// A box's fill before and after a won level, and the box.
struct LootBoxProgress {
  float previous = 0.0f;
  float current = 0.0f;
  Models::LootBoxData* lootBox = nullptr;

  static bool IsFull(float fill) { return fill > 0.99f && fill < 1.01f; }
  bool Full() const { return lootBox != nullptr && IsFull(current); }
};

struct LootBoxTable {
  std::vector<std::unique_ptr<Models::LootBoxData>> boxes;
  std::vector<std::string> errors;  // empty: the table is sound
};

// The table of `path`; a box with a problem is left out (and listed).
LootBoxTable LoadLootBoxTable(const std::filesystem::path& path);
// The table of a JSON text; `source` names it in the error lines.
LootBoxTable ParseLootBoxTable(const std::string& text, const std::string& source);

class LootBoxManager final : public Veldmark::Core::SingletonBehaviour<LootBoxManager> {
 public:
  static void Describe(engine::ComponentType<LootBoxManager>& type);

  // The table file under the content folder; empty: no boxes.
  std::string table;

  void SetLootBoxes(std::vector<std::unique_ptr<Models::LootBoxData>> boxes) {
    lootBoxes_ = std::move(boxes);
  }
  const std::vector<std::unique_ptr<Models::LootBoxData>>& LootBoxes() const { return lootBoxes_; }

  LootBoxProgress GetLootBoxProgress(int level) const;
  bool HasLootBox(int level) const;
  Models::LootBoxData* OwedLootBox(int level) const;

 protected:
  void OnCreated() override;

 private:
  std::vector<std::unique_ptr<Models::LootBoxData>> lootBoxes_;
};

}  // namespace Managers
