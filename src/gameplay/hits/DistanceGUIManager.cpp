/*
 * Turns each reported kill into score, a best distance and a short on-screen notice. AddScore does
 * the sums and starts a timer; EachFrame later reads that state, shows the text and ends the
 * showing. The two meet only through showdistance, timeTemp, lastestDistance and hitType, and
 * hitType is written from outside by the hit zones.
 */
#include "gameplay/hits/DistanceGUIManager.h"

#include <fmt/format.h>

#include <cmath>
#include <utility>

#include "engine/reflect/ComponentRegistry.h"
#include "engine/core/SafeInt.h"
#include "engine/core/World.h"
#include "gameplay/hits/HitHandling.h"
#include "persistence/PlayerData.h"
#include "gameplay/links/InterfaceLinks.h"

namespace Managers {

namespace {

// Game seconds a kill's distance is shown.
constexpr double kShowSeconds = 1.0;

// trunc(value), held to the 32-bit range (not a number gives 0).
std::int32_t TruncatedInt32(double value) {
  // The bounds are tested before the cast because converting an out-of-range or not-a-number
  // double to an integer is undefined in C++.
  if (std::isnan(value)) return 0;
  if (value >= static_cast<double>(engine::kInt32Max)) return engine::kInt32Max;
  if (value <= static_cast<double>(engine::kInt32Min)) return engine::kInt32Min;
  return static_cast<std::int32_t>(value);
}

}  // namespace

void DistanceGUIManager::Describe(engine::ComponentType<DistanceGUIManager>& type) {
  type.Field("Score", &DistanceGUIManager::Score);
  type.Field("hitType", &DistanceGUIManager::hitType);
}

void DistanceGUIManager::OnCreated() {
  distanceGUI = this;
  Mission::Record::SetDistanceDisplay(this);
  Score = 0;
  BestDistance = PlayerData::BestDistance();
}

std::int32_t DistanceGUIManager::DistanceMultiplier(float distance) {
  // The limits are exclusive and tested from the highest down: exactly 500 gives 1, and 1000 gives
  // 2.
  if (distance > 1500) return 10;
  if (distance > 1000) return 5;
  if (distance > 500) return 2;
  return 1;
}

void DistanceGUIManager::AddScore(std::int32_t score, float distance, std::int32_t suffix) {
  (void)suffix;
  // For score 50 at distance 605: 60.5 truncates to 60, plus 1 is 61 steps; the multiplier is 2,
  // so the kill adds 50 × 2 × 61 = 6100, and the distance shown is 1210. The added 1 keeps short
  // shots from scoring nothing.
  const std::int32_t steps =
      engine::SaturatingAdd(TruncatedInt32(static_cast<double>(distance) * 0.1), 1);
  scorePlus =
      engine::SaturatingMul(engine::SaturatingMul(score, DistanceMultiplier(distance)), steps);
  Score = engine::SaturatingAdd(Score, scorePlus);
  lastestDistance = 2.0f * distance;
  // Saved only when beaten; an equal distance writes nothing.
  if (lastestDistance > BestDistance) {
    BestDistance = lastestDistance;
    PlayerData::SetBestDistance(BestDistance);
  }
  showdistance = true;
  // A kill during a showing restarts the full second. hitType is not read here, since a zone may
  // set it after applying the damage.
  timeTemp = GetWorld().GetTime().GameNow();
}

void DistanceGUIManager::EachFrame() {
  if (!showdistance) {
    // Switched off from outside (a result popup): nothing stays on show.
    if (!indicatorText_.empty()) HideIndicator();
    return;
  }
  if (hitType == kHeadShot) {
    // Floored first because the format alone would round: 1210.7 shows as 1210.
    ShowIndicator(fmt::format("{} {:.0f} m.\n", hitType, std::floor(lastestDistance)));
  }
  if (GetWorld().GetTime().GameNow() - timeTemp >= kShowSeconds) {
    HideIndicator();
    hitType.clear();
    showdistance = false;
  }
}

void DistanceGUIManager::ShowIndicator(std::string text) {
  // EachFrame calls this on every frame of a showing; the interface hears of it only when the text
  // changes.
  if (text == indicatorText_) return;
  indicatorText_ = std::move(text);
  Links::Interface().ShowHeadDistance(indicatorText_);
}

void DistanceGUIManager::HideIndicator() {
  indicatorText_.clear();
  Links::Interface().HideHeadDistance();
}

}  // namespace Managers
