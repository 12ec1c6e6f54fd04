/*
 * Turns tracking calls into records with JSON parameters in the event log. Attribution and social
 * events pass through Track, which keeps them in held_ until Initialize has recorded the start of
 * both services; after that they go straight on to Record. Service switches and start calls use
 * Record directly and are never held. The reporting callbacks write log lines, and the attribution
 * record is kept in AdjustData. Set eventLog and appToken before Initialize, because both are read
 * while the services start.
 */
#include "services/analytics/AnalyticsZet.h"

#include <fmt/format.h>

#include "core/EngineExtensions.h"
#include "core/Utilities.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/routines/Routine.h"
#include "services/ads/AdZet.h"
#include "services/ads/AdZetHelpers.h"
#include "services/analytics/EventLog.h"

namespace Analytics {
namespace {

constexpr std::string_view kAttribution = "attribution";
constexpr std::string_view kSocial = "social";

}  // namespace

void AnalyticsZet::OnCreated() {
  // A duplicate leaves before it touches instance_, so the first facade stays the one callers get.
  if (instance_ && instance_.Get() != this) {
    GetWorld().Destroy(&Object());
    return;
  }
  instance_ = this;
  GetWorld().MarkSurvivesSceneLoads(Object());
}

void AnalyticsZet::OnDestroyed() {
  // A duplicate being destroyed must not clear the reference to the facade still in use.
  if (instance_.Get() == this) instance_.Reset();
}

void AnalyticsZet::OnAppPaused(bool paused) {
  // Before Initialize a resume does nothing, otherwise the social service would start ahead of the
  // consent step. Afterwards each resume also records the advertiser tracking flag afresh, so a
  // changed consent is picked up.
  if (!paused && initialized) FB_Initialize();
}

void AnalyticsZet::Record(std::string_view sdk, std::string_view call, nlohmann::json params) {
  // Without a log the call is dropped, not kept for later.
  if (eventLog) eventLog->Record(sdk, call, std::move(params));
}

void AnalyticsZet::Initialize() {
  Adjust_Initialize();
  FB_Initialize();
  // Must be set before the held events are replayed, or Track would put them back into held_. It
  // comes after both starts so that the log shows those first.
  initialized = true;
  // What was tracked before goes out now, in the order it was tracked.
  std::vector<std::pair<std::string, nlohmann::json>> held = std::move(held_);
  // A moved-from vector has no guaranteed content, so it is emptied explicitly.
  held_.clear();
  for (auto& [sdk, params] : held) Track(sdk, std::move(params));
}

void AnalyticsZet::Adjust_Initialize() {
  // Starts from the defaults again: anything written to config beforehand is lost, and the app
  // token comes from appToken.
  config = AttributionConfig{};
  config.appToken = appToken;
  Record(kAttribution, "start",
         {{"appToken", config.appToken},
          {"environment", config.environment},
          {"logLevel", config.logLevel},
          {"sendInBackground", config.sendInBackground},
          {"launchDeferredDeeplink", config.launchDeferredDeeplink}});
  // The push token is handed over a little after start, as the service expects.
  StartRoutine(engine::AfterRealSeconds(5.0f, [this] {
    Record(kAttribution, "setPushToken", {{"token", ""}});
  }));
}

void AnalyticsZet::FB_Initialize() {
  // The stand-in is initialised from its first call on: activate at once.
  Record(kSocial, "activateApp", nlohmann::json::object());
  Record(kSocial, "setAdvertiserTracking", {{"enabled", AdSettings::AdZetHelpers::AdConsent()}});
}

void AnalyticsZet::DoAfterInitialized(std::function<void()> callback) {
  if (!callback) return;
  if (initialized) {
    // Runs inside this call, so the caller must be ready for its callback before
    // DoAfterInitialized returns.
    callback();
    return;
  }
  // The lambda captures nothing and takes self and run as parameters, because parameters are
  // copied into the coroutine's frame. Captures would live in the temporary lambda, which is gone
  // by the time the wait resumes.
  StartRoutine([](AnalyticsZet* self, std::function<void()> run) -> engine::Routine {
    co_await engine::WaitUntil{[self] { return self->initialized; }};
    run();
  }(this, std::move(callback)));
}

void AnalyticsZet::Track(std::string_view sdk, nlohmann::json params) {
  if (!initialized) {
    // The name is copied into a string, since the view may not outlive this call.
    held_.emplace_back(std::string(sdk), std::move(params));
    return;
  }
  // Any service name other than kAttribution is recorded as a social event.
  Record(sdk, sdk == kAttribution ? "trackEvent" : "logAppEvent", std::move(params));
}

void AnalyticsZet::TrackAttribution(nlohmann::json params) {
  Track(kAttribution, std::move(params));
}

void AnalyticsZet::Adjust_TrackEvent(std::string_view token, std::string_view label) {
  if (token.empty()) return;
  nlohmann::json params{{"token", token}};
  if (!label.empty()) params["event"] = label;
  TrackAttribution(std::move(params));
}

void AnalyticsZet::AdjustTrackEventWithCallback(std::string_view token,
                                                std::string_view callbackKey,
                                                std::string_view callbackValue) {
  // The inner double braces build an object with one entry: key "deeplink" and value "x" give
  // {"deeplink": "x"}.
  TrackAttribution(
      {{"token", token}, {"callbackParameters", {{std::string(callbackKey), callbackValue}}}});
}

void AnalyticsZet::AdjustRevenueEvent(std::string_view token, double ecpm) {
  if (token.empty()) return;
  // An ecpm of 250 is recorded as a revenue of 0.0025.
  TrackAttribution({{"token", token}, {"revenue", ecpm / 100000.0}, {"currency", "USD"}});
}

void AnalyticsZet::OnDeeplink(std::string_view deeplink) {
  AdjustTrackEventWithCallback("", "deeplink", deeplink);
}

void AnalyticsZet::FB_TrackEvent(std::string_view eventName) {
  FB_TrackEventWithParams(eventName, std::nullopt, {});
}

void AnalyticsZet::FB_TrackEventWithParams(
    std::string_view eventToken, std::optional<float> valueToSum,
    const std::map<std::string, nlohmann::json>& eventParams) {
  // "parameters" is present even when the event has none, as an empty object.
  nlohmann::json params{{"event", eventToken}, {"parameters", nlohmann::json::object()}};
  // Left out when not given, so a value of 0 can be told from no value.
  if (valueToSum) params["valueToSum"] = *valueToSum;
  for (const auto& [key, value] : eventParams) params["parameters"][key] = value;
  Track(kSocial, std::move(params));
}

void AnalyticsZet::FB_TrackEventWithParams(
    std::string_view eventToken, const std::map<std::string, nlohmann::json>& eventParams) {
  FB_TrackEventWithParams(eventToken, std::nullopt, eventParams);
}

void AnalyticsZet::FB_CollectionOfADvertiserIDS(bool isActive) {
  // Recorded at once, even before Initialize, since it does not pass through Track.
  Record(kSocial, "setAdvertiserIDCollection", {{"enabled", isActive}});
}

void AnalyticsZet::FB_AutoLoggedEventsState(bool isActive) {
  (void)isActive;  // automatic event logging is only ever switched off
  Record(kSocial, "setAutoLogAppEvents", {{"enabled", false}});
}

void AnalyticsZet::ReportLines(const TrackedEventReport& report) {
  // Each field is printed only when filled, so a sparse report leaves no blank lines.
  if (!report.message.empty()) engine::Log::Info("Message: " + report.message);
  if (!report.timestamp.empty()) engine::Log::Info("Timestamp: " + report.timestamp);
  // The advertising id is personal: trace lines only.
  if (!report.adid.empty()) Veldmark::Core::Utilities::Print(this, "Adid: " + report.adid);
  if (!report.eventToken.empty()) engine::Log::Info("EventToken: " + report.eventToken);
  if (!report.callbackId.empty()) engine::Log::Info("CallbackId: " + report.callbackId);
  if (report.jsonResponse) engine::Log::Info("JsonResponse: " + report.jsonResponse->dump());
}

void AnalyticsZet::EventSuccessCallback(const TrackedEventReport& report) {
  engine::Log::Info("Event tracked successfully!");
  ReportLines(report);
}

void AnalyticsZet::EventFailureCallback(const TrackedEventReport& report) {
  engine::Log::Info("Event tracking failed!");
  ReportLines(report);
  // Printed here and not in ReportLines, as a success has no retry to report.
  engine::Log::Info(std::string("WillRetry: ") + (report.willRetry ? "True" : "False"));
}

void AnalyticsZet::DeferredDeeplinkCallback(std::string_view deeplinkURL) {
  engine::Log::Info("Deeplink URL: " + std::string(deeplinkURL));
}

void AnalyticsZet::SetAdjustIdToAdmost(const AttributionRecord& attribution) {
  if (AdSettings::AdZet* ads = AdSettings::AdZet::Instance()) {
    ads->SetAttributionData(attribution.adid);
  }
  // Kept even when there is no ad facade to hand the id to.
  AdjustData = attribution;
}

}  // namespace Analytics
