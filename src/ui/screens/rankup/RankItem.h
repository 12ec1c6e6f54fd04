#pragma once
// RankItem: a rank of the rank ladder, an item of the catalogue's kind whose
// id, itemName and thumbnail are shown (the rank-up screen shows the
// thumbnail and the name in upper case). The ladder owns its ranks.

#include "catalogue/ItemData.h"

namespace Models {

class RankItem final : public ItemData {
 public:
  RankItem() = default;
  RankItem(const RankItem&) = default;
  RankItem& operator=(const RankItem&) = default;
};

}  // namespace Models
