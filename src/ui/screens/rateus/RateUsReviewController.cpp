/*
 * Plays the review flow as a coroutine of two timed steps, request then launch, and stores the
 * rating only when both succeed.
 */
#include "ui/screens/rateus/RateUsReviewController.h"

#include "core/EngineExtensions.h"
#include "persistence/PlayerData.h"

namespace Controls {

void RateUsReviewController::OnCreated() {
  instance_ = this;
}

void RateUsReviewController::OnDestroyed() {
  // Only the registered instance clears the handle, so destroying an older one leaves its
  // successor registered.
  if (instance_.Get() == this) instance_.Reset();
}

engine::Routine RateUsReviewController::TriggerNativeRateUsPopup() {
  if (running_) {
    Extensions::EngineExtensions::Log(*this, "a review flow is already running; request refused");
    co_return;
  }
  // Set before the first wait, so a request made during either step meets the refusal above.
  running_ = true;
  co_await engine::WaitRealSeconds{storeSeconds};
  if (storeAnswer == StoreAnswer::RequestFails) {
    Extensions::EngineExtensions::Log(*this, "review request failed");
    running_ = false;
    co_return;
  }
  playReviewInfo = "review-ticket";
  co_await engine::WaitRealSeconds{storeSeconds};
  playReviewInfo.reset();
  running_ = false;
  if (storeAnswer == StoreAnswer::LaunchFails) {
    Extensions::EngineExtensions::Log(*this, "review flow failed");
    co_return;
  }
  Managers::PlayerData::SetRatedUs(true);
}

}  // namespace Controls
