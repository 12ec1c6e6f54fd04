// The map's level pins and the level-name list.
#include "engine/reflect/ComponentRegistry.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Text.h"
#include "ui/screens/map/GenerateLevelList.h"
#include "ui/screens/map/LevelPinView.h"

namespace Views {

// PinText and SetPinText are left out here, while SetDifficultLevel is registered as an operation,
// so it can be reached by name.
void LevelPinView::Describe(engine::ComponentType<LevelPinView>& type) {
  type.Inherit<OnOffIndicator>();
  type.Field("levelTextView", &LevelPinView::levelTextView);
  type.Field("lootBoxIndicator", &LevelPinView::lootBoxIndicator);
  type.Field("lootBoxIcon", &LevelPinView::lootBoxIcon);
  type.Field("difficultyIndicator", &LevelPinView::difficultyIndicator);
  type.Operation("SetDifficultLevel", &LevelPinView::SetDifficultLevel);
}

// Without a text view the pin reads as an empty string, and SetPinText drops its text silently.
std::string LevelPinView::PinText() const {
  return levelTextView ? levelTextView->text : std::string();
}

void LevelPinView::SetPinText(const std::string& text) {
  if (levelTextView) levelTextView->text = text;
}

// Passing false for isLootBoxLevel hides the mark, so a pin reused for another level sheds the old
// one.
void LevelPinView::SetLootBoxLevel(bool isLootBoxLevel, bool collected) {
  if (lootBoxIndicator) lootBoxIndicator->SetActive(isLootBoxLevel);
  if (lootBoxIcon) lootBoxIcon->SetState(collected);
}

// Only switches the mark on; OnDisabled is what takes it off again.
void LevelPinView::SetDifficultLevel() {
  if (difficultyIndicator) difficultyIndicator->SetActive(true);
}

// Enabling the pin again does not bring the marks back: SetLootBoxLevel and SetDifficultLevel must
// be called anew. Number and passed state are left alone.
void LevelPinView::OnDisabled() {
  if (lootBoxIndicator) lootBoxIndicator->SetActive(false);
  if (difficultyIndicator) difficultyIndicator->SetActive(false);
}

}  // namespace Views

namespace Behaviours {

void GenerateLevelList::Describe(engine::ComponentType<GenerateLevelList>& type) {
  type.Field("_levelNameList", &GenerateLevelList::_levelNameList);
  type.Field("_loopedLevelNameList", &GenerateLevelList::_loopedLevelNameList);
}

// Neither list is cleared first, so a second call with the same levels stores every name twice.
void GenerateLevelList::GenerateList(
    const std::vector<engine::Ref<engine::SceneObject>>& levels,
    const std::vector<engine::Ref<engine::SceneObject>>& loopedLevels) {
  for (const auto& level : levels) {
    // A skipped empty entry leaves no gap: A, empty, B gives A at 0 and B at 1, so list positions
    // need not match the input's.
    if (level) _levelNameList.emplace_back(level->Name());
  }
  for (const auto& level : loopedLevels) {
    if (level) _loopedLevelNameList.emplace_back(level->Name());
  }
}

}  // namespace Behaviours
