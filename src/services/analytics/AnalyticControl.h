#pragma once
// The start-up's analytics step: settles whether the privacy consent rules
// apply, then starts the analytics facade's services (tracking waits for
// consent), and reports Initialized.
//
// The consent request is a GET of `consent.endpoint` through the web-request
// service. No endpoint: no request, "not in a consent region" (the stored
// flags keep their values). A reply is used only when it is a 2xx answer
// whose body is a JSON object with a boolean `is_request_in_eea_or_unknown`
// (absent counts as false); a time-out (`consent.timeout`, 10 s), a
// transport error, another status, a body that is not an object or a value
// that is not a boolean is logged as an error and leaves the stored flags as
// they were. A true answer with no stored consent opens the consent popup
// (`showConsentPopup`, which stores the player's answer) and Initialized
// waits for it to close.
//
// A SingletonBehaviour; main thread only (the reply arrives through the
// main-thread queue).

#include <chrono>
#include <functional>
#include <optional>
#include <string>

#include "core/SingletonBehaviour.h"
#include "engine/platform/WebResponse.h"

namespace engine {
class IWebRequests;
}

namespace Controls {

struct ConsentSettings {
  // The ad service's consent-region address; empty: not asked.
  std::string endpoint;
  std::chrono::milliseconds timeout{10'000};
};

class AnalyticControl final : public Veldmark::Core::SingletonBehaviour<AnalyticControl> {
 public:
  struct GDPRConsent {
    bool is_request_in_eea_or_unknown = false;
  };

  bool Initialized = false;

  // Set by the app before Initialize.
  ConsentSettings consent;
  engine::IWebRequests* webRequests = nullptr;
  // Opens the consent popup and calls its argument once it has closed;
  // unset: the popup counts as closed at once.
  std::function<void(std::function<void()>)> showConsentPopup;

  void Initialize();

  // The reply's consent value, or nullopt with `error` set when the reply
  // takes the failure path.
  static std::optional<GDPRConsent> ReadReply(const engine::WebResponse& response,
                                              std::string& error);

 private:
  void OnReply(const engine::WebResponse& response);
  void Settled();
  bool asked_ = false;
};

}  // namespace Controls
