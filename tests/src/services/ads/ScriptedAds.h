#pragma once
// The real ad layer (AdZet, AdManager, AdControls over the simulated SDK)
// on a test's world, with every load waiting for the test: a test says when
// an ad is ready, when it goes away and how a shown ad ends, and every
// answer is delivered at once (no frame needed).

#include "services/ads/AdControls.h"
#include "services/ads/AdLayer.h"
#include "services/ads/AdZet.h"
#include "services/ads/AdZetSettings.h"
#include "services/ads/SimulatedAdSdk.h"

namespace AdTests {

// Starts at once; every load waits for AnswerLoad.
inline AdSettings::AdSdkPreset ScriptedPreset() {
  AdSettings::AdSdkPreset preset;
  preset.name = "scripted";
  preset.startSeconds = 0.0;
  preset.banner = preset.interstitial = preset.rewarded = AdSettings::AdFillSettings{1.0, -1.0};
  return preset;
}

class ScriptedAds {
 public:
  explicit ScriptedAds(engine::World& world, AdSettings::IAdPause* pause = nullptr,
                       AdSettings::AdSdkPreset preset = ScriptedPreset())
      : sdk(&AdSettings::CreateAdLayer(world, std::move(preset), pause, {})) {
    controls = Controls::AdControls::Instance();
    controls->Initialize();
    sdk->DeliverAll();
  }

  // A rewarded ad becomes ready (the waiting load fills), or the loaded one
  // expires (and the controls ask for another).
  void SetRewardedVideoReady(bool ready) { SetReady(Managers::AdType::Rewarded, ready); }
  void SetInterstitialReady(bool ready) { SetReady(Managers::AdType::Interstitial, ready); }
  bool RewardedVideoShowing() const { return sdk->Showing() == Managers::AdType::Rewarded; }
  // Ends the rewarded ad on screen, watched or skipped; false when none is up.
  bool CompleteRewardedVideo(bool watched) {
    if (!RewardedVideoShowing()) return false;
    sdk->EndShownAd(watched);
    sdk->DeliverAll();
    return true;
  }
  // Full-screen ads that went on screen (answers still queued delivered first).
  int InterstitialsShown() {
    sdk->DeliverAll();
    return sdk->JournalCount("Deliver InterstitialShow");
  }
  int RewardedVideosShown() {
    sdk->DeliverAll();
    return sdk->JournalCount("Deliver RewardedShow");
  }

  AdSettings::SimulatedAdSdk* sdk;
  Controls::AdControls* controls;

 private:
  void SetReady(Managers::AdType type, bool ready) {
    if (ready) {
      sdk->AnswerLoad(type, true);
    } else {
      sdk->Expire(type);
    }
    sdk->DeliverAll();
  }
};

}  // namespace AdTests
