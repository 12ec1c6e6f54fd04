#pragma once
// RankManager: the rank ladder, mapping level indexes (zero-based, as
// PlayerData::LastPlayedLevel counts them) to ranks.
//
// The ladder is content: the file named by `ranks` under the content folder,
// read when the manager is created in a world with content, or given with
// SetRanks. File form: {"ranks": [{"level": 0, "id": "...", "itemName":
// "...", "thumbnail": "..."}, ...]}; levels are distinct and not negative,
// ids distinct and not empty, the names not empty. A faulty entry is left
// out with one error line "file: entry: problem" (also kept in Errors());
// an empty ladder is a fault of the file.
//
// Lookups (each answers null on an empty ladder):
//   GetNearestRankIndex(level)  the last key not above `level`, the first key
//                               when `level` is below them all
//   GetRank(level)              the rank under GetNearestRankIndex(level)
//   TryGetRankProgress(level)   the ranks of level - 1 and level; true when
//                               their ids differ (level reached a new rank)
//
// A SingletonBehaviour; main thread only.

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/SingletonBehaviour.h"
#include "ui/screens/rankup/RankItem.h"

namespace engine {
template <typename T>
class ComponentType;
}  // namespace engine

namespace Managers {

class RankManager final : public Veldmark::Core::SingletonBehaviour<RankManager> {
 public:
  static void Describe(engine::ComponentType<RankManager>& type);

  struct Ladder {
    std::map<std::int32_t, Models::RankItem> ranks;
    std::vector<std::string> errors;
  };
  // Reads a ladder file's text; `fileName` names it in the error lines.
  static Ladder Parse(std::string_view text, std::string_view fileName);

  // The ladder file under the content folder; empty: none.
  std::string ranks;

  void SetRanks(std::map<std::int32_t, Models::RankItem> rankItems) {
    _rankItems = std::move(rankItems);
  }
  const std::map<std::int32_t, Models::RankItem>& RankItems() const { return _rankItems; }

  std::int32_t GetNearestRankIndex(std::int32_t levelIndex) const;
  const Models::RankItem* GetRank(std::int32_t levelIndex) const;
  bool TryGetRankProgress(std::int32_t levelIndex, const Models::RankItem*& previous,
                          const Models::RankItem*& next) const;

 protected:
  void OnCreated() override;

 private:
  std::map<std::int32_t, Models::RankItem> _rankItems;
};

}  // namespace Managers
