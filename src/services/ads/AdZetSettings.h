#pragma once
// The settings assets that carry the ad networks' identifiers, read from
// content ("ads/AdZetSettings.json"). Only AdmostSettings is read by the
// adapter; the others are carried and read by nothing. This build ships them
// with empty identifiers: the simulated SDK needs none.

#include <string>
#include <vector>

#include "services/ads/IAdMediation.h"

namespace AdSettings {

struct AdmostSettings final : ISettings {
  std::string ApplicationIdIOS, BannerIdIOS, InterstitialIdIOS, RewardedVideoIdIOS;
  std::string ApplicationIdAndroid, BannerIdAndroid, InterstitialIdAndroid, RewardedVideoIdAndroid;
};

struct AppLovinMaxSettings {
  std::string AppLovinSDKKey, BannerIdIOS, InterstitialIdIOS, RewardedVideoIdIOS;
  std::string BannerIdAndroid, InterstitialIdAndroid, RewardedVideoIdAndroid;
};

struct IronSourceSettings final : ISettings {
  std::string ApplicationIdIOS, ApplicationIdAndroid;
};

struct MoPubSettings final : ISettings {
  std::vector<std::string> bannerIdIOS, interstitialIdIOS, rewardedVideoIdIOS;
  std::vector<std::string> bannerIdAndroid, interstitialIdAndroid, rewardedVideoIdAndroid;
};

struct AdZetSettings {
  bool isAdmostEnabled = true;
  AdmostSettings admostSettings;
  AppLovinMaxSettings appLovingSettings;
  IronSourceSettings ironSourceSettings;
  MoPubSettings moPubSettings;
};

}  // namespace AdSettings
