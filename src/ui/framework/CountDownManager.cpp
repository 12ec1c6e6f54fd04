#include "ui/framework/CountDownManager.h"

#include "engine/reflect/ComponentRegistry.h"
#include "engine/core/World.h"
#include "engine/ui/Text.h"
#include "persistence/DateTimeCode.h"
#include "persistence/PlayerData.h"
#include "ui/framework/DisplayFormat.h"

namespace Managers {

void CountDownManager::Describe(engine::ComponentType<CountDownManager>& type) {
  type.Field("countDownText", &CountDownManager::countDownText);
}

void CountDownManager::EachFrame() {
  const Models::DateTimeCode now = Models::DateTimeCode::LocalNow(GetWorld().GetClock().Now());
  // PlayerData logs a text that does not parse; it is read again only when
  // the stored text changes, so that is one line, not one a frame.
  std::string text = PlayerData::LastPlayDate();
  if (!lastText_ || *lastText_ != text) {
    lastDate_ = text.empty() ? std::nullopt : PlayerData::LastPlayDateTime();
    lastText_ = std::move(text);
  }
  const std::optional<Models::DateTimeCode>& last = lastDate_;
  currTime = 0;
  if (last) {
    constexpr double kTicksPerSecond = 1e7;
    currTime =
        static_cast<double>(last->Ticks() + Models::DateTimeCode::kTicksPerDay - now.Ticks()) /
        kTicksPerSecond;
  }
  if (countDownText) countDownText->text = Utilities::DisplayFormat::Countdown(currTime);
}

}  // namespace Managers
