#pragma once
// A level pin of the map: an on-off indicator whose state picks the passed
// or not-passed pin picture, with the level number, and optional loot-box
// and difficulty marks. Disabling the pin hides both marks.

#include <string>

#include "ui/framework/OnOffIndicator.h"
#include "ui/framework/ViewParts.h"

namespace Views {

class LevelPinView final : public OnOffIndicator {
 public:
  static void Describe(engine::ComponentType<LevelPinView>& type);

  engine::Ref<engine::ui::Text> levelTextView;
  engine::Ref<engine::SceneObject> lootBoxIndicator;     // may be absent
  engine::Ref<OnOffIndicator> lootBoxIcon;               // may be absent
  engine::Ref<engine::SceneObject> difficultyIndicator;  // may be absent

  std::string PinText() const;
  void SetPinText(const std::string& text);
  // The loot-box mark shown for a loot-box level; its icon's state is
  // whether the box was collected.
  void SetLootBoxLevel(bool isLootBoxLevel, bool collected);
  void SetDifficultLevel();

 protected:
  void OnDisabled() override;
};

}  // namespace Views
