/*
 * Wraps callbacks so that those arriving too late do nothing. An ad's answer is checked against
 * the life token, the opening number and the resolved flag when it runs, while a delayed step is
 * checked against the token alone.
 */
#include "ui/screens/PopupResolution.h"

#include <memory>
#include <utility>

#include "ui/UIManager.h"

namespace Models {

std::function<void()> PopupResolution::ForThisOpening(std::function<void()> answer) const {
  std::weak_ptr<const bool> life = life_.Token();
  return [this, life, opening = opening_, answer = std::move(answer)] {
    // The token comes first because opening_ and resolved_ are read through `this`, which is valid
    // only while the model lives. An answer wrapped in opening 3 is dropped once StartOpening has
    // moved opening_ to 4, even though resolved_ is false again.
    if (life.expired() || opening != opening_ || resolved_) return;
    if (answer) answer();
  };
}

void PopupResolution::After(float delay, engine::Callback<> callback) const {
  Managers::UIManager* ui = Managers::UIManager::Instance();
  // Without an interface manager there is nothing to time the delay, so the callback is dropped,
  // not run at once.
  if (ui == nullptr) return;
  std::weak_ptr<const bool> life = life_.Token();
  ui->CallAfterRealSeconds(delay, engine::Callback<>([life, callback] {
                             if (!life.expired()) callback.Invoke();
                           }));
}

void PopupResolution::RunOnce(engine::Callback<>& action) {
  // Emptying first also lets the action store a successor in the same variable without losing it.
  engine::Callback<> run = std::exchange(action, {});
  run.Invoke();
}

}  // namespace Models
