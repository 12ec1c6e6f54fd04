#pragma once
// Keys of the settings store "AppSettings". Each constant is named like its
// key; nothing in the game writes these keys, it only reads them.

#include <string_view>

namespace ProjectConstants::AppConstants {

inline constexpr std::string_view Banner_Ads_Enabled = "Banner_Ads_Enabled";
inline constexpr std::string_view Rewarded_Ads_Enabled = "Rewarded_Ads_Enabled";
inline constexpr std::string_view Interstitial_Ads_Enabled = "Interstitial_Ads_Enabled";
inline constexpr std::string_view localNotificationsEnabled = "localNotificationsEnabled";
inline constexpr std::string_view localNotification0 = "localNotification0";
inline constexpr std::string_view localNotification1 = "localNotification1";
inline constexpr std::string_view localNotification2 = "localNotification2";
inline constexpr std::string_view localNotification3 = "localNotification3";
inline constexpr std::string_view localNotification4 = "localNotification4";
inline constexpr std::string_view localNotification5 = "localNotification5";
inline constexpr std::string_view localNotification6 = "localNotification6";
inline constexpr std::string_view localNotification7 = "localNotification7";
inline constexpr std::string_view latestVersion = "latestVersion";
inline constexpr std::string_view forceUpdate = "forceUpdate";

}  // namespace ProjectConstants::AppConstants
