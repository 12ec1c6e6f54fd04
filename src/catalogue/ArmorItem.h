#pragma once
// An armour of the item catalogue: an item with nothing of its own.

#include "catalogue/ItemData.h"

namespace Models {

class ArmorItem final : public ItemData {
 public:
  ArmorItem() = default;

  static void Describe(engine::RecordType<ArmorItem>& type);
};

}  // namespace Models
