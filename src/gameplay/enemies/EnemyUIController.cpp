/*
 * Keeps a row of enemy icons in step with a count and a number of ticks. SetTotalCount() starts a
 * new tally and returns the tick position to the first entry; each TickEnemy() then marks one
 * entry and moves on. Both are registered as operations, so content can call them by name.
 */
#include "gameplay/enemies/EnemyUIController.h"

#include "core/EngineExtensions.h"
#include "engine/reflect/ComponentRegistry.h"
#include "engine/ui/Image.h"

namespace Controller {

void EnemyUIController::Describe(engine::ComponentType<EnemyUIController>& type) {
  type.Field("baseIcon", &EnemyUIController::baseIcon);
  type.Field("airIcon", &EnemyUIController::airIcon);
  type.Field("tickIcon", &EnemyUIController::tickIcon);
  type.Field("enemysIcon", &EnemyUIController::enemysIcon);
  type.Field("enemysSprite", &EnemyUIController::enemysSprite);
  type.Operation("SetTotalCount", &EnemyUIController::SetTotalCount);
  type.Operation("TickEnemy", &EnemyUIController::TickEnemy);
}

void EnemyUIController::OnCreated() {
  enemyUIControl = this;
}

void EnemyUIController::SetTotalCount(std::int32_t count) {
  for (auto& icon : enemysIcon) {
    if (engine::ui::Image* image = icon.Get()) image->Object().SetActive(false);
  }
  k = 0;
  x = 0;
  // An unfit count is only logged, and the clamp below still applies: with 5 icons, 7 shows all 5
  // and -1 shows none.
  if (count < 0 || static_cast<std::size_t>(count) > enemysIcon.size()) {
    Extensions::EngineExtensions::LogError(*this, "SetTotalCount: " + std::to_string(count) +
                                                      " enemies but " +
                                                      std::to_string(enemysIcon.size()) + " icons");
  }
  const std::size_t shown =
      std::min(enemysIcon.size(), static_cast<std::size_t>(std::max<std::int32_t>(count, 0)));
  for (std::size_t i = 0; i < shown; ++i) {
    if (engine::ui::Image* image = enemysIcon[i].Get()) image->Object().SetActive(true);
  }
}

void EnemyUIController::TickEnemy() {
  // The limit is the length of enemysSprite, not the count last shown.
  if (x < 0 || static_cast<std::size_t>(x) >= enemysSprite.size()) {
    Extensions::EngineExtensions::LogWarning(*this, "TickEnemy: every icon is ticked already");
    return;
  }
  if (engine::ui::Image* image = enemysSprite[static_cast<std::size_t>(x)].Get()) {
    image->picture = tickIcon;
  }
  // Advances even when the entry's image is gone, so a missing image uses up its tick.
  ++x;
}

}  // namespace Controller
