#pragma once
// The analytics facade: starts the attribution and social services, receives
// their callbacks and tracks events. One per app: the first one created
// becomes Instance and survives scene loads; a later one destroys its own
// object.
//
// This build has no outside services behind it: both are recording
// stand-ins that write each call to the event log (EventLog) and answer
// nothing. Tracking waits for `initialized` (set once consent is settled at
// start-up): a call made before is held and sent, in order, by Initialize. Advertiser
// tracking follows the stored advertising consent. The advertising id is
// written to the log only as a trace line (`--trace`). Main thread only.

#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Component.h"

namespace Analytics {

class EventLog;

// The attribution service's configuration, kept after start.
struct AttributionConfig {
  std::string appToken;
  std::string environment = "production";
  std::string logLevel = "suppress";
  bool sendInBackground = true;
  bool launchDeferredDeeplink = true;
};

// The attribution record last reported by the attribution service.
struct AttributionRecord {
  std::string adid;
  std::string network;
};

// What the attribution service reports about one tracked event.
struct TrackedEventReport {
  std::string message;
  std::string timestamp;
  std::string adid;
  std::string eventToken;
  std::string callbackId;
  std::optional<nlohmann::json> jsonResponse;
  bool willRetry = false;  // failures only
};

class AnalyticsZet final : public engine::Component {
 public:
  static AnalyticsZet* Instance() { return instance_.Get(); }

  bool initialized = false;
  AttributionConfig config;
  AttributionRecord AdjustData;

  // Where the stand-ins record; null records nothing. Set by the app.
  std::shared_ptr<EventLog> eventLog;
  // The attribution app token (an app setting).
  std::string appToken;

  void OnCreated() override;
  void OnDestroyed() override;
  // Returning from a pause starts the social service again; pausing does nothing.
  void OnAppPaused(bool paused) override;

  // Starts both services and sets `initialized`.
  void Initialize();
  void Adjust_Initialize();
  void FB_Initialize();
  // Runs `callback` now when initialized, else once it is (checked each frame).
  void DoAfterInitialized(std::function<void()> callback);

  // `label` names, in the event log only, the game event the token stands for.
  void Adjust_TrackEvent(std::string_view token, std::string_view label = {});
  void AdjustTrackEventWithCallback(std::string_view token, std::string_view callbackKey,
                                    std::string_view callbackValue);
  void AdjustRevenueEvent(std::string_view token, double ecpm);
  void OnDeeplink(std::string_view deeplink);
  void FB_TrackEvent(std::string_view eventName);
  void FB_TrackEventWithParams(std::string_view eventToken, std::optional<float> valueToSum,
                               const std::map<std::string, nlohmann::json>& eventParams);
  void FB_TrackEventWithParams(std::string_view eventToken,
                               const std::map<std::string, nlohmann::json>& eventParams);
  void FB_CollectionOfADvertiserIDS(bool isActive);
  void FB_AutoLoggedEventsState(bool isActive);

  // The services' callbacks.
  void EventSuccessCallback(const TrackedEventReport& report);
  void EventFailureCallback(const TrackedEventReport& report);
  void DeferredDeeplinkCallback(std::string_view deeplinkURL);
  void SetAdjustIdToAdmost(const AttributionRecord& attribution);

 private:
  void Record(std::string_view sdk, std::string_view call, nlohmann::json params);
  // Records an attribution ("trackEvent") or social ("logAppEvent") event,
  // or holds it until initialized.
  void Track(std::string_view sdk, nlohmann::json params);
  void TrackAttribution(nlohmann::json params);
  void ReportLines(const TrackedEventReport& report);

  std::vector<std::pair<std::string, nlohmann::json>> held_;
  static inline engine::Ref<AnalyticsZet> instance_{};
};

}  // namespace Analytics
