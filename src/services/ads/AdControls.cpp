/*
 * Turns AdZet's load events into readiness announcements, retries and a start-up count, and sends
 * its own loads and shows through AdManager. Initialize attaches the handlers before it starts
 * AdZet; OnInitialized then reads the remote delays and asks for the first ad of each kind.
 * StartSettling raises Steps for a load that was sent, and Settled lowers it when that kind is
 * ready or gets no further retry, which is what Done waits for. AdManager refuses a load for a
 * kind still in its request list, so a retry here works only after AdManager has handled the same
 * failure.
 */
#include "services/ads/AdControls.h"

#include <cmath>
#include <utility>

#include "core/EngineExtensions.h"
#include "core/Utilities.h"
#include "engine/log/Log.h"
#include "engine/reflect/ComponentRegistry.h"
#include "services/ads/AdManager.h"
#include "services/ads/AdZet.h"
#include "services/ads/AdmostMediation.h"
#include "services/ads/SimulatedAdSdk.h"

namespace Controls {
namespace {

using Managers::AdManager;
using Managers::AdType;
using Veldmark::Core::Utilities;
constexpr std::string_view kSource = "AdControls";

// A remote number when it is finite and within [low, high]; else nullopt,
// with a warning naming the value kept.
std::optional<double> AcceptDelay(const std::string& key, double value, double current) {
  // NaN compares false with both bounds, so the range tests alone would let it through; isfinite
  // is what refuses it. Both ends count as valid: 0 and 3600 are taken, 3600.5 is not.
  if (!std::isfinite(value) || value < 0.0 || value > AdControls::kMaxDelaySeconds) {
    engine::Log::Warningf(
        "[AdControls]: remote \"{}\" = {} is not a delay of 0 to {} s; keeping {}", key, value,
        AdControls::kMaxDelaySeconds, current);
    return std::nullopt;
  }
  return value;
}

// The result indexes settling_, which has three slots, so the values of AdType must stay within 0
// to 2; a fourth kind needs a larger array.
int Index(AdType type) {
  return static_cast<int>(type);
}

}  // namespace

// Registers the three tuning values under text names. The names are separate from the members, so
// renaming a member does not change the name it is registered under.
void AdControls::Describe(engine::ComponentType<AdControls>& type) {
  type.Field("ContinueButtonDelay", &AdControls::ContinueButtonDelay);
  type.Field("InterstitialAfterRewardedDelay", &AdControls::InterstitialAfterRewardedDelay);
  type.Field("NoInternetPopup", &AdControls::NoInternetPopup);
}

void AdControls::Initialize() {
  if (_initialized || subscribed_) return;
  AdSettings::AdZet* zet = AdSettings::AdZet::Instance();
  if (zet == nullptr) return;
  using engine::Callback;
  zet->VOnInitialized.Add(Callback<>::Bind(this, &AdControls::OnInitialized));
  if (!AdManager::IsCreated()) return;
  // Set only once both AdZet and AdManager are there, so a call that came too early for AdManager
  // does not block a later one.
  subscribed_ = true;
  zet->VOnBannerReady.Add(Callback<std::string, double>::Bind(this, &AdControls::OnBannerReady));
  zet->VOnBannerFail.Add(Callback<std::string>::Bind(this, &AdControls::OnBannerFail));
  zet->VOnInterstitialReady.Add(
      Callback<std::string, double>::Bind(this, &AdControls::OnInterstitialReady));
  zet->VOnInterstitialFail.Add(Callback<std::string>::Bind(this, &AdControls::OnInterstitialFail));
  zet->VOnRewardedReady.Add(
      Callback<std::string, double>::Bind(this, &AdControls::OnRewardedReady));
  zet->VOnRewardedFail.Add(Callback<std::string>::Bind(this, &AdControls::OnRewardedFail));
  // Comes after the handlers are attached, so that no event raised while the SDK starts is missed.
  zet->Initialize();
  if (engine::CallbackList<>* changed = AdManager::Environment().stateChanged) {
    changed->Add(Callback<>::Bind(this, &AdControls::AppManagerOnStateChanged));
  }
}

void AdControls::OnDestroyed() {
  // The list belongs to the environment and can outlive this component, so the handler is taken
  // off here. It is looked up afresh: the environment must still hold the list that Initialize
  // subscribed to.
  if (engine::CallbackList<>* changed = AdManager::Environment().stateChanged) {
    changed->Remove(engine::Callback<>::Bind(this, &AdControls::AppManagerOnStateChanged));
  }
}

void AdControls::ReadRemoteValues(const AdSettings::IAdSdk* sdk) {
  if (sdk == nullptr) return;
  if (auto v = AcceptDelay(
          "interstitialAfterRewardedDelay",
          sdk->RemoteDouble("interstitialAfterRewardedDelay", InterstitialAfterRewardedDelay),
          InterstitialAfterRewardedDelay)) {
    InterstitialAfterRewardedDelay = static_cast<float>(*v);
  }
  if (auto v = AcceptDelay("continueButtonDelay",
                           sdk->RemoteDouble("continueButtonDelay", ContinueButtonDelay),
                           ContinueButtonDelay)) {
    // Cuts to whole seconds toward zero: a remote 2.7 becomes 2 and 0.9 becomes 0, which means no
    // delay.
    ContinueButtonDelay = std::trunc(static_cast<float>(*v));
  }
  NoInternetPopup = sdk->RemoteBool("noInternetPopup", NoInternetPopup);
}

void AdControls::OnInitialized() {
  // Set before anything else because BannerReady, InterstitialReady and RewardedVideoReady answer
  // false until it is true.
  _initialized = true;
  AdSettings::AdZet* zet = AdSettings::AdZet::Instance();
  // The remote values come only through an AdmostMediation. With another mediation, or none, the
  // cast gives null and ReadRemoteValues leaves the current values alone.
  const auto* adapter =
      zet != nullptr ? dynamic_cast<const AdSettings::AdmostMediation*>(zet->Mediation()) : nullptr;
  ReadRemoteValues(adapter != nullptr ? adapter->Sdk() : nullptr);
  AdManager* manager = AdManager::Instance();
  engine::Log::Infof("Requesting banner ad...");
  StartSettling(AdType::Banner, manager->LoadBanner());
  engine::Log::Infof("Requesting interstitial ad...");
  StartSettling(AdType::Interstitial, manager->LoadInterstitial());
  engine::Log::Infof("Requesting rewarded ad...");
  StartSettling(AdType::Rewarded, manager->LoadRewardedVideo());
}

// Only a kind whose first load was sent holds the start-up wait.
void AdControls::StartSettling(AdType type, bool loadSent) {
  // Settled takes off one step per kind, so a kind already settling must not be counted a second
  // time.
  if (!loadSent || settling_[Index(type)]) return;
  settling_[Index(type)] = true;
  ++Steps;
}

void AdControls::Settled(AdType type) {
  // Ready and fail events keep coming after start-up, for reloads too. The flag lets a kind lower
  // Steps once: with three kinds settling, two banner-ready events take Steps from 3 to 2, not to
  // 1.
  if (!settling_[Index(type)]) return;
  settling_[Index(type)] = false;
  --Steps;
}

bool AdControls::BannerReady() const {
  // Asks AdZet directly, not AdManager's adStatus, so the answer does not depend on which of the
  // two handled the last event first.
  const AdSettings::AdZet* zet = AdSettings::AdZet::Instance();
  return _initialized && zet != nullptr && zet->IsBannerReady();
}
bool AdControls::InterstitialReady() const {
  const AdSettings::AdZet* zet = AdSettings::AdZet::Instance();
  return _initialized && zet != nullptr && zet->IsInterstitialReady();
}
bool AdControls::RewardedVideoReady() const {
  const AdSettings::AdZet* zet = AdSettings::AdZet::Instance();
  return _initialized && zet != nullptr && zet->IsRewardedVideoReady();
}

// --- Readiness and retries -------------------------------------------------------

void AdControls::OnBannerReady(std::string, double) {
  engine::Log::Infof("banner ready: {}", showBanner);
  BannerReadyStatusChanged.Invoke(true);
  // The banner may have been switched on while none was loaded, when ToggleBannerAd could only
  // note the wish. AdManager::ShowBanner checks its own status, so it must have seen this ready
  // event already.
  if (showBanner) AdManager::Instance()->ShowBanner();
  BannerFailLoadTryCount = kRetries;
  Settled(AdType::Banner);
}

void AdControls::OnBannerFail(std::string error) {
  engine::Log::Infof("banner fail: {}", error);
  BannerReadyStatusChanged.Invoke(false);
  // The old value decides and the counter drops on every failure, offline ones included. From 2,
  // the first and second failures retry (tries 2 and 1) and the third (tries 0) gives up; further
  // failures run it below zero until a ready banner sets it back to 2.
  const int tries = BannerFailLoadTryCount--;
  if (tries > 0 && AdManager::Online()) {
    engine::Log::Infof("Requesting banner ad again...");
    // A retry that was sent keeps the kind settling, so start-up goes on waiting for its outcome.
    // A refused one falls through to Settled, because nothing else here would end the wait.
    if (AdManager::Instance()->LoadBanner()) return;
  }
  Settled(AdType::Banner);
}

void AdControls::OnInterstitialReady(std::string, double) {
  Extensions::EngineExtensions::Log(kSource, "interstitial ready");
  InterstitialReadyStatusChanged.Invoke(true);
  IntersititialFailLoadTryCount = kRetries;
  Settled(AdType::Interstitial);
}

void AdControls::OnInterstitialFail(std::string error) {
  engine::Log::Infof("intersitital fail: {}", error);
  InterstitialReadyStatusChanged.Invoke(false);
  // Counts down as for banners but on its own counter, so failing interstitials use up no retries
  // of the other kinds.
  const int tries = IntersititialFailLoadTryCount--;
  if (tries > 0 && AdManager::Online()) {
    engine::Log::Infof("Requesting interstitial ad again...");
    if (AdManager::Instance()->LoadInterstitial()) return;
  }
  Settled(AdType::Interstitial);
}

void AdControls::OnRewardedReady(std::string, double) {
  Extensions::EngineExtensions::Log(kSource, "rewarded ready");
  RewardedReadyStatusChanged.Invoke(true);
  RewardedFailLoadCount = kRetries;
  Settled(AdType::Rewarded);
}

void AdControls::OnRewardedFail(std::string error) {
  Extensions::EngineExtensions::Log(kSource, "rewarded fail: " + error);
  RewardedReadyStatusChanged.Invoke(false);
  const int tries = RewardedFailLoadCount--;
  if (tries > 0 && AdManager::Online()) {
    Utilities::Print(this, "Requesting rewarded ad again...");
    if (AdManager::Instance()->LoadRewardedVideo()) return;
  }
  Settled(AdType::Rewarded);
}

// --- Connectivity ----------------------------------------------------------------

void AdControls::AppManagerOnStateChanged() {
  // Going offline announces all three kinds as not ready even if ads are loaded; nothing is
  // unloaded, so the way back online can announce those ads again without a new request.
  if (!AdManager::Online()) {
    BannerReadyStatusChanged.Invoke(false);
    InterstitialReadyStatusChanged.Invoke(false);
    RewardedReadyStatusChanged.Invoke(false);
    return;
  }
  AdManager* manager = AdManager::Instance();
  if (BannerReady()) {
    BannerReadyStatusChanged.Invoke(true);
  } else {
    Utilities::Print(this, "Requesting banner ad again...");
    // Does nothing if AdManager still lists a banner request. Loads sent from here skip
    // StartSettling and leave the retry counters as they are, so they cannot lengthen the start-up
    // wait.
    manager->LoadBanner();
  }
  if (InterstitialReady()) {
    InterstitialReadyStatusChanged.Invoke(true);
  } else {
    Utilities::Print(this, "Requesting interstitial ad again...");
    manager->LoadInterstitial();
  }
  if (RewardedVideoReady()) {
    RewardedReadyStatusChanged.Invoke(true);
  } else {
    Utilities::Print(this, "Requesting rewarded ad again...");
    manager->LoadRewardedVideo();
  }
}

// --- Shows -----------------------------------------------------------------------

void AdControls::ToggleBannerAd() {
  showBanner = !showBanner;
  // The flip above is kept even with no banner loaded; OnBannerReady acts on it later.
  if (!BannerReady()) return;
  if (showBanner) {
    AdManager::Instance()->ShowBanner();
  } else {
    AdManager::Instance()->HideBanner();
  }
}

void AdControls::ShowRewardedVideo(engine::Callback<> onSuccess, engine::Callback<> onFail) {
  Utilities::Print(this, "Showing Rewarded Ad...");
  // Captures nothing, this component included, so it can run after the component is gone. That is
  // also why AdManager is looked up again and tested for null.
  auto reload = [] {
    RewardedReadyStatusChanged.Invoke(false);
    if (AdManager* manager = AdManager::Instance()) manager->LoadRewardedVideo();
  };
  AdManager::Instance()->ShowRewardedVideo(
      [onSuccess, reload](bool granted) {
        // With no ad loaded, AdManager calls both callbacks with false: onSuccess is skipped here,
        // then onFail runs below. The reload then runs twice, and the second request is refused
        // while the first is still listed.
        if (granted) onSuccess.Invoke();
        reload();
      },
      [onFail, reload](bool) {
        onFail.Invoke();
        reload();
      });
}

void AdControls::ShowInterstitial() {
  Utilities::Print(this, "Showing Interstitial Ad...");
  // The result is ignored, because shown or not, the next step is the same: announce not ready and
  // ask for another ad. With none loaded this runs at once, and the request is refused if one is
  // already listed.
  AdManager::Instance()->ShowInterstitial([](bool) {
    InterstitialReadyStatusChanged.Invoke(false);
    if (AdManager* manager = AdManager::Instance()) manager->LoadInterstitial();
  });
}

}  // namespace Controls
