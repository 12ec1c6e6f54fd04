// The content fields of the item kinds.

#include "catalogue/ItemData.h"

#include "catalogue/ArmorItem.h"
#include "catalogue/WeaponItem.h"
#include "engine/reflect/ComponentType.h"

namespace Models {

// A template, so that the shared ItemData fields are registered on each kind's own record type.
// Its body is visible only in this file, which is why both kinds are described here.
template <typename T>
void ItemData::DescribeItem(engine::RecordType<T>& type) {
  type.RequiredField("id", &ItemData::id);
  type.Field("itemType", &ItemData::itemType);
  type.Field("itemName", &ItemData::itemName);
  type.Field("texture", &ItemData::texture);
  type.Field("consumable", &ItemData::consumable);
  type.Field("rewardValue", &ItemData::rewardValue);
  type.Field("thumbnail", &ItemData::thumbnail);
  type.Field("model", &ItemData::model);
  type.Field("uniformColor", &ItemData::uniformColor);
  type.Field("gearColor", &ItemData::gearColor);
  type.Field("helmet", &ItemData::helmet);
}

void WeaponItem::Describe(engine::RecordType<WeaponItem>& type) {
  DescribeItem(type);
  type.Field("levelVision", &WeaponItem::levelVision);
  // The three gun numbers are required, so a rifle cannot load with defaults for them.
  type.RequiredField("gunStability", &WeaponItem::gunStability);
  type.RequiredField("gunDamege", &WeaponItem::gunDamege);
  type.RequiredField("gunAmmo", &WeaponItem::gunAmmo);
  type.Field("weaponScope", &WeaponItem::weaponScope);
}

void ArmorItem::Describe(engine::RecordType<ArmorItem>& type) {
  // Adds no fields, so an armour entry that gives "gunAmmo" has an unknown field, a fault of form
  // that stops the whole file.
  DescribeItem(type);
}

}  // namespace Models
