#pragma once
// Runs the store's in-app review flow when the player gives a high rating:
// request a review ticket, launch the flow with it, and on success mark the
// player as having rated (PlayerData::RatedUs). A failure at either step
// changes nothing and shows nothing. One flow at a time: a request while one
// runs is refused with a log line.
//
// The desktop has no store: the review client is a stand-in whose answer is
// `storeAnswer` (a setting) after `storeSeconds` of real time per step.

#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/routines/Routine.h"

namespace Controls {

class RateUsReviewController final : public engine::Component {
 public:
  enum class StoreAnswer { Succeeds, RequestFails, LaunchFails };

  static RateUsReviewController* Instance() { return instance_.Get(); }

  StoreAnswer storeAnswer = StoreAnswer::Succeeds;
  float storeSeconds = 0.5f;
  // The ticket of the running flow, or none.
  std::optional<std::string> playReviewInfo;

  void OnCreated() override;
  void OnDestroyed() override;

  // The flow, for the caller to run as a routine.
  engine::Routine TriggerNativeRateUsPopup();
  bool Running() const { return running_; }

 private:
  bool running_ = false;
  static inline engine::Ref<RateUsReviewController> instance_{};
};

}  // namespace Controls
