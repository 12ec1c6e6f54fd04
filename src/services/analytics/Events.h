/*
 * Holds event names as compile-time constants, so a misspelt name at a call site fails to compile
 * instead of producing a different event. The names cover level progress, banner, interstitial and
 * rewarded ads, Idfa outcomes and CPM thresholds. They view string literals, so they stay valid
 * for the whole run and can be kept without copying.
 */
#pragma once
// The analytics event names shared by the game and its services. The
// constant's name is its value except for the three eCPM names.

#include <string_view>

namespace Analytics {

// The strings, not the identifiers, are what a receiver sees: renaming a constant changes no
// event, while editing its text starts a different one.
struct Events {
  static constexpr std::string_view fire_LevelStart = "fire_LevelStart";
  static constexpr std::string_view fire_LevelComplete = "fire_LevelComplete";
  static constexpr std::string_view fire_LevelFail = "fire_LevelFail";
  static constexpr std::string_view fire_LevelRestart = "fire_LevelRestart";
  static constexpr std::string_view Rewarded_Ready_Fail = "Rewarded_Ready_Fail";
  static constexpr std::string_view Interstitial_Ready_Fail = "Interstitial_Ready_Fail";
  static constexpr std::string_view Banner_Show = "Banner_Show";
  static constexpr std::string_view Banner_Show_Fail = "Banner_Show_Fail";
  static constexpr std::string_view Banner_Fail = "Banner_Fail";
  static constexpr std::string_view Banner_Click = "Banner_Click";
  static constexpr std::string_view Error = "Error";
  static constexpr std::string_view Network = "Network";
  static constexpr std::string_view Banner_Clicked_Network = "Banner_Clicked_Network";
  static constexpr std::string_view Interstitial_Sdk_Fail = "Interstitial_Sdk_Fail";
  static constexpr std::string_view Interstitial_Fail = "Interstitial_Fail";
  static constexpr std::string_view Interstitial_Show = "Interstitial_Show";
  // Ends in a lower-case "fail", unlike Banner_Show_Fail and Rewarded_Show_Fail; string comparison
  // is case-sensitive, so the exact spelling matters.
  static constexpr std::string_view Interstitial_Show_fail = "Interstitial_Show_fail";
  static constexpr std::string_view Interstitial_Click = "Interstitial_Click";
  static constexpr std::string_view Interstitial_Click_Network = "Interstitial_Click_Network";
  static constexpr std::string_view Rewarded_Sdk_Fail = "Rewarded_Sdk_Fail";
  static constexpr std::string_view Rewarded_Fail = "Rewarded_Fail";
  static constexpr std::string_view Rewarded_Show = "Rewarded_Show";
  static constexpr std::string_view Rewarded_Show_Fail = "Rewarded_Show_Fail";
  static constexpr std::string_view Rewarded_Click = "Rewarded_Click";
  static constexpr std::string_view Rewarded_Click_Network = "Rewarded_Click_Network";
  static constexpr std::string_view IdfaConfirmed = "IdfaConfirmed";
  static constexpr std::string_view IdfaDeclined = "IdfaDeclined";
  static constexpr std::string_view IdfaRestricted = "IdfaRestricted";
  static constexpr std::string_view IdfaNotDetermined = "IdfaNotDetermined";
  // In this constant and the two after it the value starts at "CPM", without the leading E, so the
  // text cannot be derived from the identifier.
  static constexpr std::string_view Ecpmgreaterthan1000 = "CPMgreaterthan1000";
  static constexpr std::string_view Ecpmreaterthan500 = "CPMgreaterthan500";
  static constexpr std::string_view Ecpmgreaterthan100 = "CPMgreaterthan100";
};

}  // namespace Analytics
