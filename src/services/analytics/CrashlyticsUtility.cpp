/*
 * Funnels the setters through Record, which adds to one map shared by the whole process, after
 * bools and numbers are turned into text.
 */
#include "services/analytics/CrashlyticsUtility.h"

#include <fmt/format.h>

#include "core/EngineExtensions.h"

namespace Utilities {
namespace {

// Built on the first call, so it does not depend on static initialisation order. Values() hands
// out this same map, so a reference kept by a caller sees later changes.
std::map<std::string, std::string, std::less<>>& Keys() {
  static std::map<std::string, std::string, std::less<>> keys;
  return keys;
}

void Record(std::string_view key, std::string_view value) {
  // Overwrites an earlier value: levels 11 then 12 leave "12".
  Keys()[std::string(key)] = std::string(value);
  Extensions::EngineExtensions::Log("CrashlyticsUtility", fmt::format("{} = {}", key, value));
}

}  // namespace

void CrashlyticsUtility::SetInvalidWeaponIdRecovered(bool state) {
  Record(kPlayerInitializeRecovered, state ? "true" : "false");
}
void CrashlyticsUtility::SetPreviouslySelectedWeapon(std::string_view weaponId) {
  Record(kPreviouslySelectedWeapon, weaponId);
}
void CrashlyticsUtility::SetCurrentlySelectedWeapon(std::string_view weaponId) {
  Record(kCurrentlySelectedWeapon, weaponId);
}
void CrashlyticsUtility::SetLastSpawnedWeaponId(std::string_view weaponId) {
  Record(kLastSpawnedWeaponId, weaponId);
}
void CrashlyticsUtility::SetLastPlayedLevel(int level) {
  Record(kLastPlayedLevel, fmt::format("{}", level));
}

const std::map<std::string, std::string, std::less<>>& CrashlyticsUtility::Values() {
  return Keys();
}

void CrashlyticsUtility::ClearValues() {
  Keys().clear();
}

}  // namespace Utilities
