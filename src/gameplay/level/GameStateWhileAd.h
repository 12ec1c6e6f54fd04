#pragma once
// GameStateWhileAd: called by the ad adapter when a full-screen ad is shown
// (PauseGame) and dismissed (ResumeGame). It sets the pause factor of the
// time scale only, so slow motion is kept; on dismissal the game stays
// paused when a popup had paused it (GameManager.Paused). Stateless.

#include "engine/core/Component.h"
#include "services/ads/AdZet.h"

namespace Miscellaneous {

class GameStateWhileAd : public engine::Component, public AdSettings::IAdPause {
 public:
  void PauseGame() override;
  void ResumeGame() override;
};

}  // namespace Miscellaneous
