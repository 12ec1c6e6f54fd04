#pragma once
// The crash reporter's custom keys. This build has no crash reporter behind
// it: each hook keeps its value under its key (what a report would carry,
// read with Values()) and writes both to the log. Main thread only.

#include <map>
#include <string>
#include <string_view>

namespace Utilities {

class CrashlyticsUtility {
 public:
  CrashlyticsUtility() = delete;

  static constexpr std::string_view kPlayerInitializeRecovered = "PlayerInitializeRecovered";
  static constexpr std::string_view kPreviouslySelectedWeapon = "PreviouslySelectedWeapon";
  static constexpr std::string_view kCurrentlySelectedWeapon = "CurrentlySelectedWeapon";
  static constexpr std::string_view kLastSpawnedWeaponId = "LastSpawnedWeaponId";
  static constexpr std::string_view kLastPlayedLevel = "LastPlayedLevel";

  static void SetInvalidWeaponIdRecovered(bool state);
  static void SetPreviouslySelectedWeapon(std::string_view weaponId);
  static void SetCurrentlySelectedWeapon(std::string_view weaponId);
  static void SetLastSpawnedWeaponId(std::string_view weaponId);
  static void SetLastPlayedLevel(int level);

  // The custom keys set so far and their values as text ("true", "12").
  static const std::map<std::string, std::string, std::less<>>& Values();
  static void ClearValues();
};

}  // namespace Utilities
