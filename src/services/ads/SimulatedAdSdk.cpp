/*
 * Simulates an ad SDK from a preset: calls change the slots or the screen state at once, while
 * answers go through Post into a queue that EachFrame delivers. A load runs through Load, Post and
 * Finish to a listener; a full-screen ad lasts from its Show call to Close, which queues the
 * dismissal. showing_ holds at most one full-screen ad, while the banner is separate and needs
 * both a loaded slot and the wish to show it. No load can fill until Start has been answered with
 * success.
 */
#include "services/ads/SimulatedAdSdk.h"

#include <fmt/core.h>

#include <algorithm>
#include <utility>

#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "services/ads/TestAdView.h"

namespace AdSettings {
namespace {

using Managers::AdType;

const char* KindName(AdType type) {
  switch (type) {
    case AdType::Banner:
      return "Banner";
    case AdType::Interstitial:
      return "Interstitial";
    case AdType::Rewarded:
      return "Rewarded";
  }
  return "?";
}

constexpr const char* kNetwork = "TestNetwork";
constexpr double kEcpm = 1.5;

}  // namespace

// Seeding reads preset_, which works because preset_ is declared before random_ in the class and
// so is constructed first.
SimulatedAdSdk::SimulatedAdSdk() : random_(preset_.seed) {}
SimulatedAdSdk::~SimulatedAdSdk() = default;

// Reseeding makes the fill draws repeat for the same preset and order of loads. Slots, queued
// answers and the started state stay as they are.
void SimulatedAdSdk::SetPreset(AdSdkPreset preset) {
  preset_ = std::move(preset);
  random_.seed(preset_.seed);
  Note("Preset " + preset_.name);
}

double SimulatedAdSdk::Now() const {
  return GetWorld().GetTime().RealTime();
}

std::uint64_t SimulatedAdSdk::FrameNow() const {
  return GetWorld().GetTime().FrameCount();
}

void SimulatedAdSdk::Note(std::string line) {
  if (engine::Log::TraceEnabled()) engine::Log::Infof("[AdSdk]: {}", line);
  journal_.push_back(std::move(line));
}

int SimulatedAdSdk::JournalCount(const std::string& line) const {
  return static_cast<int>(std::count(journal_.begin(), journal_.end(), line));
}

void SimulatedAdSdk::Post(double latency, std::string what, std::function<void()> deliver) {
  // A preset that gives no answers drops the callback here. A slot marked as loading then stays
  // so, and later loads of that kind are ignored.
  if (!preset_.answers) return;
  // Asked during a frame: delivered from the next one on. Asked between
  // frames: the coming frame is already a later one.
  const engine::Time& time = GetWorld().GetTime();
  const std::uint64_t firstFrame = time.FrameCount() + (time.InFrame() ? 1 : 0);
  pending_.push_back(
      {firstFrame, Now() + std::max(latency, 0.0), std::move(what), std::move(deliver)});
}

void SimulatedAdSdk::EachFrame() {
  // Answers due now, in the order they were queued; answers queued while
  // delivering wait for a later frame.
  const std::uint64_t frame = FrameNow();
  const double now = Now();
  std::vector<Pending> due;
  std::vector<Pending> later;
  for (Pending& p : pending_) {
    (p.frame <= frame && p.due <= now ? due : later).push_back(std::move(p));
  }
  // The queue is replaced before anything is delivered, because a callback may call Load or Show
  // and so append to pending_. A long latency holds nothing back: with A due in 3 s and B in 1 s,
  // B goes first.
  pending_ = std::move(later);
  for (Pending& p : due) {
    Note("Deliver " + p.what);
    if (p.deliver) p.deliver();
  }
  UpdateView();
}

void SimulatedAdSdk::DeliverAll() {
  while (!pending_.empty()) {
    std::vector<Pending> now = std::exchange(pending_, {});
    for (Pending& p : now) {
      Note("Deliver " + p.what);
      if (p.deliver) p.deliver();
    }
  }
  UpdateView();
}

void SimulatedAdSdk::UpdateView() {
  // The view is made when there is first something to show and then kept; later calls reach Update
  // even with nothing on screen, which is how old ads are taken down.
  if (!view_) {
    if (!showing_ && !BannerOnScreen()) return;
    view_ = std::make_unique<TestAdView>(*this);
  }
  view_->Update(BannerOnScreen(), showing_, ShownSeconds());
}

void SimulatedAdSdk::OnDestroyed() {
  // Dropped here because the view's destructor still asks this component for its world.
  view_.reset();
}

void SimulatedAdSdk::Start(const AdSdkConfig& config, AdSdkListener listener) {
  config_ = config;
  listener_ = std::move(listener);
  Note(fmt::format("Start gdpr={} ccpa={} consent={}", config.subjectToGDPR, config.subjectToCCPA,
                   config.userConsent));
  // A second Start only replaces the configuration and listeners. Queued answers look up listener_
  // when delivered, so they reach the new one.
  if (started_) return;
  started_ = true;
  const bool ok = preset_.startOk;
  Post(preset_.startSeconds, ok ? "Initialized ok" : "Initialized failed", [this, ok] {
    initialized_ = ok;
    if (listener_.initialized) listener_.initialized(ok, ok ? "" : "simulated start failure");
  });
  if (!preset_.consentRequired.empty()) {
    const std::string type = preset_.consentRequired;
    Post(preset_.startSeconds, "PrivacyConsentRequired " + type, [this, type] {
      if (listener_.privacyConsentRequired) listener_.privacyConsentRequired(type);
    });
  }
}

const AdFillSettings& SimulatedAdSdk::Fill(AdType type) const {
  switch (type) {
    case AdType::Banner:
      return preset_.banner;
    case AdType::Interstitial:
      return preset_.interstitial;
    case AdType::Rewarded:
      break;
  }
  return preset_.rewarded;
}

void SimulatedAdSdk::Load(AdType type) {
  Note(std::string("Load ") + KindName(type));
  AdSlot& slot = Slot(type);
  if (slot.loading || slot.loaded) return;  // one load at a time, like the real ones
  if (!initialized_) {
    Post(0.0, std::string(KindName(type)) + "Fail", [this, type] { Finish(type, false); });
    slot.loading = true;
    return;
  }
  slot.loading = true;
  const AdFillSettings& fill = Fill(type);
  if (fill.seconds < 0.0) {
    // A negative latency leaves the load open until AnswerLoad. As loading stays set meanwhile,
    // waiting does not go above 1.
    ++slot.waiting;
    return;
  }
  // The outcome is drawn at the request, not at delivery. The draw lies in [0, 1), so a fill of 1
  // always succeeds, 0 never does, and 0.25 succeeds for a draw of 0.2 but not for 0.3.
  const bool filled = std::uniform_real_distribution<double>(0.0, 1.0)(random_) < fill.fill;
  Post(fill.seconds, std::string(KindName(type)) + (filled ? "Ready" : "Fail"),
       [this, type, filled] { Finish(type, filled); });
}

bool SimulatedAdSdk::AnswerLoad(AdType type, bool filled) {
  AdSlot& slot = Slot(type);
  if (slot.waiting == 0) return false;
  --slot.waiting;
  Post(0.0, std::string(KindName(type)) + (filled ? "Ready" : "Fail"),
       [this, type, filled] { Finish(type, filled); });
  return true;
}

bool SimulatedAdSdk::Expire(AdType type) {
  AdSlot& slot = Slot(type);
  if (!slot.loaded) return false;
  slot.loaded = false;
  Note(std::string("Expire ") + KindName(type));
  // Blocks a new Load until the queued failure has been delivered; otherwise that failure would
  // clear the state of a newer request.
  slot.loading = true;
  Post(0.0, std::string(KindName(type)) + "Fail", [this, type] { Finish(type, false); });
  return true;
}

bool SimulatedAdSdk::EndShownAd(bool watched) {
  if (!showing_) return false;
  Close(watched && showing_ == AdType::Rewarded);
  return true;
}

void SimulatedAdSdk::Finish(AdType type, bool filled) {
  AdSlot& slot = Slot(type);
  // The slot is settled before the listeners run, so a callback that asks for readiness, shows the
  // ad or loads again finds the new state.
  slot.loading = false;
  slot.loaded = filled;
  const std::string noFill = initialized_ ? "No fill" : "SDK not initialized";
  switch (type) {
    case AdType::Banner:
      if (filled && listener_.bannerReady) listener_.bannerReady(kNetwork, kEcpm);
      if (!filled && listener_.bannerFail) listener_.bannerFail(noFill);
      break;
    case AdType::Interstitial:
      if (filled && listener_.interstitialReady) listener_.interstitialReady(kNetwork, kEcpm);
      if (!filled && listener_.interstitialFail) listener_.interstitialFail(noFill);
      break;
    case AdType::Rewarded:
      if (filled && listener_.rewardedReady) listener_.rewardedReady(kNetwork, kEcpm);
      if (!filled && listener_.rewardedFail) listener_.rewardedFail(noFill);
      break;
  }
}

void SimulatedAdSdk::LoadBanner() {
  Load(AdType::Banner);
}

void SimulatedAdSdk::ShowBanner() {
  Note("ShowBanner");
  bannerWanted_ = true;
  UpdateView();
}

void SimulatedAdSdk::HideBanner() {
  Note("HideBanner");
  bannerWanted_ = false;
  UpdateView();
}

// Either order works: a banner wanted before it has loaded appears once the load is filled, and
// hiding keeps it loaded.
bool SimulatedAdSdk::BannerOnScreen() const {
  return bannerWanted_ && Slot(AdType::Banner).loaded;
}

void SimulatedAdSdk::LoadInterstitial() {
  Load(AdType::Interstitial);
}

void SimulatedAdSdk::LoadRewarded() {
  Load(AdType::Rewarded);
}

void SimulatedAdSdk::ShowInterstitial() {
  Note("ShowInterstitial");
  AdSlot& slot = Slot(AdType::Interstitial);
  if (!slot.loaded || showing_) {
    Post(0.0, "InterstitialFailToShow", [this] {
      if (listener_.interstitialFailToShow) listener_.interstitialFailToShow();
    });
    return;
  }
  // The ad is used up at once, so the next one can be loaded while this one is still on screen.
  slot.loaded = false;
  showing_ = AdType::Interstitial;
  shownAt_ = Now();
  Post(0.0, "InterstitialShow", [this] {
    if (listener_.interstitialShow) listener_.interstitialShow();
  });
  UpdateView();
}

void SimulatedAdSdk::ShowRewarded() {
  Note("ShowRewarded");
  AdSlot& slot = Slot(AdType::Rewarded);
  if (!slot.loaded || showing_) {
    Post(0.0, "RewardedFailToShow", [this] {
      if (listener_.rewardedFailToShow) listener_.rewardedFailToShow();
    });
    return;
  }
  slot.loaded = false;
  showing_ = AdType::Rewarded;
  shownAt_ = Now();
  Post(0.0, "RewardedShow", [this] {
    if (listener_.rewardedShow) listener_.rewardedShow();
  });
  UpdateView();
}

double SimulatedAdSdk::ShownSeconds() const {
  return showing_ ? Now() - shownAt_ : 0.0;
}

// An empty showing_ equals neither kind, so nothing happens with no ad up. At exactly 5.0 s the
// rewarded ad can be closed and no longer skipped.
bool SimulatedAdSdk::PressClose() {
  if (showing_ == AdType::Interstitial && ShownSeconds() >= kInterstitialCloseSeconds) {
    Close(false);
    return true;
  }
  if (showing_ == AdType::Rewarded && ShownSeconds() >= kRewardedCountdownSeconds) {
    Close(true);
    return true;
  }
  return false;
}

bool SimulatedAdSdk::PressSkip() {
  if (showing_ != AdType::Rewarded || ShownSeconds() >= kRewardedCountdownSeconds) return false;
  Close(false);
  return true;
}

void SimulatedAdSdk::Close(bool granted) {
  // Callers make sure an ad is up, as an empty showing_ must not be dereferenced. The kind is
  // copied because showing_ is cleared before the dismissal is delivered, which lets another ad be
  // shown by then.
  const AdType shown = *showing_;
  showing_.reset();
  Note(std::string("Close ") + KindName(shown) + (granted ? " watched" : ""));
  if (shown == AdType::Interstitial) {
    Post(0.0, "InterstitialDismiss", [this] {
      if (listener_.interstitialDismiss) listener_.interstitialDismiss();
    });
  } else {
    if (granted) {
      // Queued ahead of the dismissal, so the reward arrives first.
      Post(0.0, "RewardedComplete", [this] {
        if (listener_.rewardedComplete) listener_.rewardedComplete();
      });
    }
    Post(0.0, "RewardedDismiss", [this] {
      if (listener_.rewardedDismiss) listener_.rewardedDismiss();
    });
  }
  UpdateView();
}

// This and the four calls below leave a journal line and nothing else; they do not touch the queue
// or the countdown.
void SimulatedAdSdk::Pause() {
  Note("Pause");
}
void SimulatedAdSdk::Stop() {
  Note("Stop");
}
void SimulatedAdSdk::StartApp() {
  Note("StartApp");
}
void SimulatedAdSdk::Resume() {
  Note("Resume");
}
void SimulatedAdSdk::Destroy() {
  Note("Destroy");
}

void SimulatedAdSdk::SetAttributionUserId(const std::string& id) {
  Note("SetAttributionUserId " + id);
}

double SimulatedAdSdk::RemoteDouble(const std::string& key, double fallback) const {
  auto it = preset_.remote.find(key);
  if (it == preset_.remote.end()) return fallback;
  // Whole numbers pass as well, so a stored 3 is returned as 3.0, while a string "3" gives the
  // fallback.
  if (!it->is_number()) {
    engine::Log::Warningf("[AdSdk]: remote value \"{}\" is not a number; using {}", key, fallback);
    return fallback;
  }
  return it->get<double>();
}

bool SimulatedAdSdk::RemoteBool(const std::string& key, bool fallback) const {
  auto it = preset_.remote.find(key);
  if (it == preset_.remote.end()) return fallback;
  if (!it->is_boolean()) {
    engine::Log::Warningf("[AdSdk]: remote value \"{}\" is not true or false; using {}", key,
                          fallback);
    return fallback;
  }
  return it->get<bool>();
}

}  // namespace AdSettings
