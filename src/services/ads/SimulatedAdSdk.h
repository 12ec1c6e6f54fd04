#pragma once
// The ad-mediation SDK this build runs on: it behaves like such SDKs' test
// modes, by a preset (AdSdkPreset), and shows test ads over the game with the
// interface canvas (TestAdView): a banner strip at the bottom, an
// interstitial that may be closed after 2 s, a rewarded ad with a 5 s
// countdown whose close grants the reward only after the countdown and whose
// skip grants nothing.
//
// Every answer is queued and delivered from the SDK's own frame, at the
// earliest one frame after the call that caused it and not before its
// latency (real time) has passed. Every call and every delivery is written to
// the journal (Journal()), and to the log when tracing is on.
//
// A component on an object that survives scene loads. Main thread only.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "services/ads/AdSdkPreset.h"
#include "services/ads/AdType.h"
#include "services/ads/IAdSdk.h"

namespace AdSettings {

class TestAdView;

class SimulatedAdSdk final : public engine::Component, public IAdSdk {
 public:
  static constexpr double kInterstitialCloseSeconds = 2.0;
  static constexpr double kRewardedCountdownSeconds = 5.0;

  SimulatedAdSdk();
  ~SimulatedAdSdk() override;

  void SetPreset(AdSdkPreset preset);
  const AdSdkPreset& Preset() const { return preset_; }

  // IAdSdk.
  void Start(const AdSdkConfig& config, AdSdkListener listener) override;
  bool IsInitialized() const override { return initialized_; }
  void LoadBanner() override;
  void ShowBanner() override;
  void HideBanner() override;
  void LoadInterstitial() override;
  void ShowInterstitial() override;
  bool IsInterstitialReady() const override { return Slot(Managers::AdType::Interstitial).loaded; }
  void LoadRewarded() override;
  void ShowRewarded() override;
  bool IsRewardedReady() const override { return Slot(Managers::AdType::Rewarded).loaded; }
  void Pause() override;
  void Stop() override;
  void StartApp() override;
  void Resume() override;
  void Destroy() override;
  void SetAttributionUserId(const std::string& id) override;
  double RemoteDouble(const std::string& key, double fallback) const override;
  bool RemoteBool(const std::string& key, bool fallback) const override;

  // --- What a person (or a test, or the bot) does with a test ad ------------
  // The full-screen ad on screen, if any.
  std::optional<Managers::AdType> Showing() const { return showing_; }
  bool BannerOnScreen() const;
  // Real seconds the full-screen ad on screen has been shown.
  double ShownSeconds() const;
  // The interstitial's close, once it has been up 2 s; the rewarded ad's
  // close, once its countdown is over (reward, then dismissal). False when
  // there is no such button on screen yet.
  bool PressClose();
  // The rewarded ad's skip during its countdown: dismissal without reward.
  bool PressSkip();
  // Answers the oldest waiting load of `type` (a preset with a negative
  // latency): filled or not. False when no load of the type waits.
  bool AnswerLoad(Managers::AdType type, bool filled);
  // A loaded ad of `type` expires, as real ones do after a while: it is no
  // longer ready and its load failure is reported. False when none is loaded.
  bool Expire(Managers::AdType type);
  // Ends the full-screen ad on screen at once, as if it was watched to the
  // end and closed (`watched`) or skipped (tests). False when none is up.
  bool EndShownAd(bool watched);
  // Delivers every queued answer now, whatever its frame and latency (tests).
  void DeliverAll();

  const std::vector<std::string>& Journal() const { return journal_; }
  // How many journal lines equal `line`.
  int JournalCount(const std::string& line) const;
  const AdSdkConfig& StartConfig() const { return config_; }

 protected:
  void EachFrame() override;
  void OnDestroyed() override;

 private:
  struct AdSlot {
    bool loading = false;
    bool loaded = false;
    int waiting = 0;  // scripted loads not yet answered
  };
  struct Pending {
    std::uint64_t frame;  // the first frame that may deliver it
    double due;
    std::string what;
    std::function<void()> deliver;
  };

  AdSlot& Slot(Managers::AdType type) { return slots_[static_cast<int>(type)]; }
  const AdSlot& Slot(Managers::AdType type) const { return slots_[static_cast<int>(type)]; }
  const AdFillSettings& Fill(Managers::AdType type) const;
  void Load(Managers::AdType type);
  void Finish(Managers::AdType type, bool filled);
  void Post(double latency, std::string what, std::function<void()> deliver);
  void Note(std::string line);
  void Close(bool granted);
  double Now() const;
  std::uint64_t FrameNow() const;
  void UpdateView();

  AdSdkPreset preset_;
  AdSdkConfig config_;
  AdSdkListener listener_;
  bool started_ = false;
  bool initialized_ = false;
  bool bannerWanted_ = false;
  AdSlot slots_[3];
  std::optional<Managers::AdType> showing_;
  double shownAt_ = 0.0;
  std::vector<Pending> pending_;
  std::vector<std::string> journal_;
  std::mt19937_64 random_;
  std::unique_ptr<TestAdView> view_;
};

}  // namespace AdSettings
