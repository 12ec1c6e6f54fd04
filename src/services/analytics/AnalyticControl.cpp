/*
 * Asks once whether the consent rules apply, opens the popup if an answer is still needed, and
 * then starts analytics. Initialize sends the request, OnReply judges the answer through
 * ReadReply, and every path that finishes ends in Settled. A failed request also settles, so
 * start-up is not held up by the network.
 */
#include "services/analytics/AnalyticControl.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "core/EngineExtensions.h"
#include "engine/platform/IWebRequests.h"
#include "services/ads/AdZetHelpers.h"
#include "services/analytics/AnalyticsZet.h"

namespace Controls {

std::optional<AnalyticControl::GDPRConsent> AnalyticControl::ReadReply(
    const engine::WebResponse& response, std::string& error) {
  if (!response.Succeeded()) {
    // A transport error's own text wins; a 404 without one gives "status 404".
    error = response.error.empty() ? fmt::format("status {}", response.status) : response.error;
    return std::nullopt;
  }
  // The false argument turns exceptions off: malformed text comes back as a discarded value,
  // tested next.
  const nlohmann::json body = nlohmann::json::parse(response.body, nullptr, false);
  if (body.is_discarded() || !body.is_object()) {
    error = "the consent reply is not a JSON object";
    return std::nullopt;
  }
  GDPRConsent consent;
  auto value = body.find("is_request_in_eea_or_unknown");
  if (value != body.end()) {
    if (!value->is_boolean()) {
      error = "is_request_in_eea_or_unknown is not a boolean";
      return std::nullopt;
    }
    consent.is_request_in_eea_or_unknown = value->get<bool>();
  }
  return consent;
}

void AnalyticControl::Initialize() {
  // A second call must not send another request or open the popup again, even while the first
  // reply is pending.
  if (asked_) return;
  asked_ = true;
  if (consent.endpoint.empty() || webRequests == nullptr) {
    Extensions::EngineExtensions::Log(*this, "not in a consent region");
    Settled();
    return;
  }
  engine::WebRequest request;
  request.url = consent.endpoint;
  request.connectTimeout = consent.timeout;
  request.totalTimeout = consent.timeout;
  // The reply can come after this component is gone, so the callback holds a Ref and checks it
  // instead of capturing this.
  engine::Ref<AnalyticControl> self(this);
  webRequests->Send(std::move(request), [self](const engine::WebResponse& response) {
    if (AnalyticControl* control = self.Get()) control->OnReply(response);
  });
}

void AnalyticControl::OnReply(const engine::WebResponse& response) {
  std::string error;
  const std::optional<GDPRConsent> reply = ReadReply(response, error);
  if (!reply) {
    Extensions::EngineExtensions::LogError(*this, "consent request failed: " + error);
    Settled();
    return;
  }
  const bool applicable = reply->is_request_in_eea_or_unknown;
  Extensions::EngineExtensions::Log(
      *this, fmt::format("GDPR Consent from google: {}", applicable ? "True" : "False"));
  AdSettings::AdZetHelpers::SetIsGDPRApplicable(applicable);
  // Applicable without stored consent opens the popup; applicable with consent, or not applicable,
  // settles at once.
  if (applicable && !AdSettings::AdZetHelpers::HasAdConsent()) {
    if (!showConsentPopup) {
      Settled();
      return;
    }
    engine::Ref<AnalyticControl> self(this);
    showConsentPopup([self] {
      if (AnalyticControl* control = self.Get()) control->Settled();
    });
    // Leaves without settling: the popup's callback does that, and Initialized stays false until
    // then.
    return;
  }
  Settled();
}

void AnalyticControl::Settled() {
  // Tracking starts only once consent is settled.
  if (Analytics::AnalyticsZet* zet = Analytics::AnalyticsZet::Instance()) {
    // Skipping a facade that already runs keeps its service starts from being recorded twice.
    if (!zet->initialized) zet->Initialize();
  } else {
    Extensions::EngineExtensions::LogWarning(*this, "no analytics facade; nothing is tracked");
  }
  Initialized = true;
}

}  // namespace Controls
