#pragma once
// The application settings: ad switches, the local-notification texts, the
// latest known app version and the forced-update switch. AppManager fills
// them once at start-up from the settings store "AppSettings"; the member
// initialisers are the defaults in force for every key the store lacks.
//
// Each notification text holds one comma, where the scheduler splits it into
// title and body. The texts are UTF-8 and include emoji outside the basic
// plane; the escapes below spell them byte for byte.

#include <array>
#include <string>

#include "engine/platform/AppVersion.h"

namespace Models {

struct AppSettings {
  bool BannerAdEnabled = true;
  bool RewardedAdEnabled = true;
  bool InterstitialAdEnabled = true;
  bool LocalNotificationsEnabled = true;
  // "Hurry!, U+1F4A3 The enemy is upon us! Tap to fight!"
  std::string LocalNotification0 = "Hurry!, \xF0\x9F\x92\xA3 The enemy is upon us! Tap to fight!";
  // "Hurry!, U+1F52B New ammunition is here! Try it out!"
  std::string LocalNotification1 = "Hurry!, \xF0\x9F\x94\xAB New ammunition is here! Try it out!";
  // "Hurry!, U+1F52B A big operation is about to start! U+1F681 Tap to
  // eliminate your target!"
  std::string LocalNotification2 =
      "Hurry!, \xF0\x9F\x94\xAB A big operation is about to start! \xF0\x9F\x9A\x81 Tap to "
      "eliminate your target!";
  // "U+1F52B Hey Sniper!,U+1F3D7 Your targets await you! U+1F4AA Tap to join
  // the mission!" (no space after the comma)
  std::string LocalNotification3 =
      "\xF0\x9F\x94\xAB Hey Sniper!,\xF0\x9F\x8F\x97 Your targets await you! \xF0\x9F\x92\xAA Tap "
      "to join the mission!";
  // "The head hunter event begins!, U+1F396 Come to the Headshot competition."
  std::string LocalNotification4 =
      "The head hunter event begins!, \xF0\x9F\x8E\x96 Come to the Headshot competition.";
  // "Don't miss your daily bonus! U+1F389, U+1F381 Claim it now!"
  std::string LocalNotification5 =
      "Don't miss your daily bonus! \xF0\x9F\x8E\x89, \xF0\x9F\x8E\x81 Claim it now!";
  // "Time to kill your enemies!, U+1F52B What are you waiting for ? Play now"
  std::string LocalNotification6 =
      "Time to kill your enemies!, \xF0\x9F\x94\xAB What are you waiting for ? Play now";
  // "U+2620 Terrorists are still attacking!, U+1F3D9 Only 2 hours left to save
  // the city! Come help!"
  std::string LocalNotification7 =
      "\xE2\x98\xA0 Terrorists are still attacking!, \xF0\x9F\x8F\x99 Only 2 hours left to save "
      "the city! Come help!";
  // This build's own version: no update is offered until the store says otherwise.
  std::string LatestVersion = std::string(engine::AppVersion::Text());
  bool ForceUpdate = false;
};

}  // namespace Models
