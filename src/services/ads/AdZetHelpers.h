#pragma once
// The three privacy-consent flags the ad SDK is started with, each cached
// and kept in the preference store as 1 or 0. Reads: the two "applicable"
// flags are true when the key exists and is not 0; AdConsent is false while
// its key is absent (the cache untouched), else value != 0. Without an
// installed store reads give false and writes only set the cache.
// Main thread only.

#include <string_view>

namespace engine {
class IPreferenceStore;
}

namespace AdSettings {

class AdZetHelpers {
 public:
  static constexpr std::string_view kGDPRKey = "AdZetIsGDPRApplicable";
  static constexpr std::string_view kCCPAKey = "AdZetIsCCPAApplicable";
  static constexpr std::string_view kConsentKey = "AdZetAdConsent";

  // `store` must outlive its installation; null uninstalls.
  static void Install(engine::IPreferenceStore* store);

  static bool IsGDPRApplicable();
  static void SetIsGDPRApplicable(bool value);
  static bool IsCCPAApplicable();
  static void SetIsCCPAApplicable(bool value);
  static bool AdConsent();
  // Whether the player's consent answer is stored at all.
  static bool HasAdConsent();
  static void SetAdConsent(bool value);
};

}  // namespace AdSettings
