/*
 * Gives the player's saved values typed getters and setters over one installed preference store.
 * Calls pass through small helpers that choose the key, the default and the conversion, and the
 * helpers reach the store through Store(). With no store installed, reads give their defaults and
 * writes are dropped, so Install has to come before the first access that matters. Values are not
 * cached here: a getter asks the store again each time.
 */
#include "persistence/PlayerData.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/EngineExtensions.h"
#include "engine/core/SafeInt.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"

namespace Managers {
namespace {

constexpr std::string_view kSource = "PlayerData";

// The installed store (not owned) and whether its absence was reported.
engine::IPreferenceStore* installedStore = nullptr;
// Limits the report to one for each period without a store; otherwise every read and write would
// log it.
bool missingStoreReported = false;

engine::IPreferenceStore* Store() {
  if (installedStore == nullptr && !missingStoreReported) {
    missingStoreReported = true;
    Extensions::EngineExtensions::LogError(
        kSource, "No preference store installed: reading defaults and dropping writes.");
  }
  return installedStore;
}

std::int32_t GetInt(std::string_view key, std::int32_t defaultValue) {
  engine::IPreferenceStore* store = Store();
  return store != nullptr ? store->GetInt(key, defaultValue) : defaultValue;
}
// False covers both a missing store and a write the store refused.
bool SetInt(std::string_view key, std::int32_t value) {
  engine::IPreferenceStore* store = Store();
  return store != nullptr && store->SetInt(key, value);
}
// The default must match the one the key's getter uses, or the first addition would start from a
// different number than the player was shown.
void AddInt(std::string_view key, std::int32_t defaultValue, std::int32_t amount) {
  SetInt(key, engine::SaturatingAdd(GetInt(key, defaultValue), amount));
}

// Only a stored 1 is true, so a value such as 2 reads as false whatever the default is.
bool GetBool(std::string_view key, bool defaultValue) {
  return GetInt(key, defaultValue ? 1 : 0) == 1;
}
void SetBool(std::string_view key, bool value) {
  SetInt(key, value ? 1 : 0);
}

float GetFloat(std::string_view key, float defaultValue) {
  engine::IPreferenceStore* store = Store();
  return store != nullptr ? store->GetFloat(key, defaultValue) : defaultValue;
}
void SetFloat(std::string_view key, float value) {
  if (engine::IPreferenceStore* store = Store()) store->SetFloat(key, value);
}

// Returns its own string, so the result does not depend on the lifetime of the default's text.
std::string GetString(std::string_view key, std::string_view defaultValue) {
  engine::IPreferenceStore* store = Store();
  return store != nullptr ? store->GetString(key, defaultValue) : std::string(defaultValue);
}
bool SetString(std::string_view key, std::string_view value) {
  engine::IPreferenceStore* store = Store();
  return store != nullptr && store->SetString(key, value);
}

// The zone offset the wall clock reports now; UTC when there is no world.
std::int32_t CurrentUtcOffsetMinutes() {
  engine::World* world = engine::World::Current();
  if (world == nullptr) {
    Extensions::EngineExtensions::LogWarning(kSource,
                                             "No world: reading and writing dates in UTC.");
    return 0;
  }
  // The offset is asked for at each date access, so a change of time zone during play takes effect
  // at once.
  return world->GetClock().Now().utcOffsetMinutes;
}

// Both an empty text and an unreadable one give nullopt, but only the latter is logged. A local
// date is stored in UTC and read with the present offset: 23:30 saved at +60 minutes reads as
// 22:30 at offset 0.
std::optional<Models::DateTimeCode> GetDateTime(std::string_view key) {
  std::string text = GetString(key, "");
  // Empty is the fresh-install state, not a fault.
  if (text.empty()) return std::nullopt;
  auto dateTime = Models::DateTimeCode::Parse(text, CurrentUtcOffsetMinutes());
  if (!dateTime) {
    // Keeps a long damaged value from filling the log; longer text is cut to 40 bytes and marked
    // with dots.
    constexpr std::size_t kShown = 40;
    std::string shown = text.size() > kShown ? text.substr(0, kShown) + "..." : text;
    Extensions::EngineExtensions::LogError(
        kSource,
        fmt::format("\"{}\" holds \"{}\", which is not a date; reading it as absent.", key, shown));
  }
  return dateTime;
}
void SetDateTime(std::string_view key, const Models::DateTimeCode& dateTime) {
  SetString(key, dateTime.ToText(CurrentUtcOffsetMinutes()));
}

}  // namespace

// Only the address is kept, so the store must stay alive until Uninstall or another Install.
// Clearing the flag lets a later absence be reported again.
void PlayerData::Install(engine::IPreferenceStore& store) {
  installedStore = &store;
  missingStoreReported = false;
}
void PlayerData::Uninstall() {
  installedStore = nullptr;
  missingStoreReported = false;
}
bool PlayerData::IsInstalled() {
  return installedStore != nullptr;
}

// Without a store the function passed in is not run at all, so side effects inside it do not
// happen either.
bool PlayerData::WriteTogether(const std::function<bool()>& writes) {
  engine::IPreferenceStore* store = Store();
  return store != nullptr && store->WriteTogether(writes);
}

// A static inside the function is built at first use, so subscribing works even during the
// start-up of other static objects.
engine::CallbackList<std::int32_t, std::int32_t>& PlayerData::CoinChanged() {
  static engine::CallbackList<std::int32_t, std::int32_t> list;
  return list;
}

std::int32_t PlayerData::Coin() {
  return GetInt("Coin", 1000);
}
// Listeners get the old and the new balance before the write, so one that calls Coin() still reads
// the old amount. They are called even when both are equal.
bool PlayerData::SetCoin(std::int32_t value) {
  CoinChanged().Invoke(Coin(), value);
  return SetInt("Coin", value);
}
// Goes through SetCoin rather than AddInt so that listeners hear of it. On a fresh install, adding
// 50 reports 1000 and 1050.
void PlayerData::AddCoin(std::int32_t amount) {
  SetCoin(engine::SaturatingAdd(Coin(), amount));
}

std::int32_t PlayerData::LastPlayedLevel() {
  return GetInt("LastPlayedLevel", 0);
}
void PlayerData::SetLastPlayedLevel(std::int32_t value) {
  SetInt("LastPlayedLevel", value);
}
// The addition saturates first, since an overflow would reach the clamp as a wrong number. From
// level 3, an amount of -5 gives 0.
void PlayerData::AddLastPlayedLevel(std::int32_t amount) {
  SetLastPlayedLevel(
      std::clamp(engine::SaturatingAdd(LastPlayedLevel(), amount), 0, kMaxStoredLevel));
}

// Brings both level numbers into 0 to kMaxStoredLevel, needed because their plain setters store
// what they are given. A stored -4 becomes 0.
void PlayerData::RepairStoredLevels() {
  for (const std::string_view key : {"LastPlayedLevel", "LastUnlockedLevel"}) {
    const std::int32_t stored = GetInt(key, 0);
    const std::int32_t repaired = std::clamp(stored, 0, kMaxStoredLevel);
    // A value in range is neither logged nor written again, so repeated calls change nothing
    // further.
    if (repaired == stored) continue;
    engine::Log::Warningf("[PlayerData]: the stored \"{}\" {} is outside 0 ... {}; it is now {}",
                          key, stored, kMaxStoredLevel, repaired);
    SetInt(key, repaired);
  }
}

float PlayerData::BestDistance() {
  return GetFloat("BestDistance", 0.0f);
}
void PlayerData::SetBestDistance(float value) {
  SetFloat("BestDistance", value);
}

std::int32_t PlayerData::LootBoxCollected() {
  return GetInt("LootBoxCollected", 0);
}
bool PlayerData::SetLootBoxCollected(std::int32_t level) {
  return SetInt("LootBoxCollected", level);
}

// Uses the same key as TotalCoin, so a write through either pair of functions is seen by both.
std::int32_t PlayerData::ChestTotalCoin() {
  return GetInt("totalCoinKey", 0);
}
void PlayerData::SetChestTotalCoin(std::int32_t value) {
  SetInt("totalCoinKey", value);
}

std::int32_t PlayerData::LeagueData() {
  return GetInt("LeagueData", 0);
}
void PlayerData::SetLeagueData(std::int32_t value) {
  SetInt("LeagueData", value);
}

std::int32_t PlayerData::CurrentXp() {
  return GetInt("CurrentXp", 0);
}
void PlayerData::SetCurrentXp(std::int32_t value) {
  SetInt("CurrentXp", value);
}
// Touches only this total; experience that should also count in AllTimeXp needs its own
// AddAllTimeXp call.
void PlayerData::AddCurrentXp(std::int32_t amount) {
  AddInt("CurrentXp", 0, amount);
}

std::int32_t PlayerData::AllTimeXp() {
  return GetInt("AllTimeXp", 0);
}
void PlayerData::SetAllTimeXp(std::int32_t value) {
  SetInt("AllTimeXp", value);
}
void PlayerData::AddAllTimeXp(std::int32_t amount) {
  AddInt("AllTimeXp", 0, amount);
}

// Item ids are text, so the default is the string "0" and not a number.
std::string PlayerData::SelectedGun() {
  return GetString("SelectedGun", "0");
}
void PlayerData::SetSelectedGun(std::string_view itemId) {
  SetString("SelectedGun", itemId);
}

std::string PlayerData::SelectedArmor() {
  return GetString("SelectedArmor", "100");
}
void PlayerData::SetSelectedArmor(std::string_view itemId) {
  SetString("SelectedArmor", itemId);
}

std::int32_t PlayerData::GunDamage() {
  return GetInt("GunDamage", 70);
}
void PlayerData::SetGunDamage(std::int32_t value) {
  SetInt("GunDamage", value);
}

float PlayerData::GunStability() {
  return GetFloat("GunStability", 2.0f);
}
void PlayerData::SetGunStability(float value) {
  SetFloat("GunStability", value);
}

// GunMecanim fills its clip from this when it starts, so a change made afterwards does not reach a
// rifle already running.
std::int32_t PlayerData::GunAmmo() {
  return GetInt("GunAmmo", 6);
}
void PlayerData::SetGunAmmo(std::int32_t value) {
  SetInt("GunAmmo", value);
}

// The default is a valid empty list, so a first run parses normally and is not reported as an
// unreadable inventory.
std::string PlayerData::Inventory() {
  return GetString("Inventory", R"({"list":[]})");
}
// The result must be passed on: InventoryManager::AddItem undoes its change in memory when this is
// false.
bool PlayerData::SetInventory(std::string_view json) {
  return SetString("Inventory", json);
}
std::string PlayerData::CorruptInventory() {
  return GetString("Inventory.corrupt", "");
}
void PlayerData::SetCorruptInventory(std::string_view text) {
  SetString("Inventory.corrupt", text);
}

// Defaults to true, so an install with nothing stored counts as the first day until the flag is
// cleared.
bool PlayerData::IsFirstDay() {
  return GetBool("IsFirstDay", true);
}
void PlayerData::SetIsFirstDay(bool value) {
  SetBool("IsFirstDay", value);
}

bool PlayerData::IsTodayRewardTaken() {
  return GetBool("IsTodayRewardTaken", false);
}
void PlayerData::SetIsTodayRewardTaken(bool value) {
  SetBool("IsTodayRewardTaken", value);
}

// Gives the stored text as it is, unparsed; FirstPlayDateTime reads the same key as a date.
std::string PlayerData::FirstPlayDate() {
  return GetString("FirstPlayDate", "");
}
void PlayerData::SetFirstPlayDate(std::string_view text) {
  SetString("FirstPlayDate", text);
}
std::string PlayerData::LastPlayDate() {
  return GetString("LastPlayDate", "");
}
void PlayerData::SetLastPlayDate(std::string_view text) {
  SetString("LastPlayDate", text);
}

// Nullopt means no usable date, so callers that must tell a fresh install from damaged text need
// the raw text getter.
std::optional<Models::DateTimeCode> PlayerData::FirstPlayDateTime() {
  return GetDateTime("FirstPlayDate");
}
void PlayerData::SetFirstPlayDateTime(const Models::DateTimeCode& dateTime) {
  SetDateTime("FirstPlayDate", dateTime);
}
std::optional<Models::DateTimeCode> PlayerData::LastPlayDateTime() {
  return GetDateTime("LastPlayDate");
}
void PlayerData::SetLastPlayDateTime(const Models::DateTimeCode& dateTime) {
  SetDateTime("LastPlayDate", dateTime);
}

bool PlayerData::VibrationEnabled() {
  return GetBool("VbrtnPreference", true);
}
void PlayerData::SetVibrationEnabled(bool value) {
  SetBool("VbrtnPreference", value);
}

// The stored value is the mute flag: sound is on while it is 0.
bool PlayerData::SoundEnabled() {
  // Any value other than 0 counts as muted, unlike GetBool, which looks for exactly 1.
  return GetInt("MutePreference", 0) == 0;
}
void PlayerData::SetSoundEnabled(bool value) {
  // Inverted on purpose of the stored meaning: turning sound on writes 0.
  SetInt("MutePreference", value ? 0 : 1);
}

float PlayerData::AimSensitivity() {
  return GetFloat("AimSensitivity", 1.0f);
}
void PlayerData::SetAimSensitivity(float value) {
  SetFloat("AimSensitivity", value);
}
float PlayerData::MusicVolume() {
  return GetFloat("MusicVolume", 1.0f);
}
void PlayerData::SetMusicVolume(float value) {
  SetFloat("MusicVolume", value);
}
std::int32_t PlayerData::RenderQuality() {
  return GetInt("RenderQuality", 1);
}
void PlayerData::SetRenderQuality(std::int32_t value) {
  SetInt("RenderQuality", value);
}
bool PlayerData::AimInvertY() {
  return GetBool("AimInvertY", false);
}
void PlayerData::SetAimInvertY(bool value) {
  SetBool("AimInvertY", value);
}

bool PlayerData::RatedUs() {
  return GetBool("RatedUs", false);
}
void PlayerData::SetRatedUs(bool value) {
  SetBool("RatedUs", value);
}

// The value is returned as stored; RepairStoredLevels is what brings an out-of-range number back.
std::int32_t PlayerData::LastUnlockedLevel() {
  return GetInt("LastUnlockedLevel", 0);
}
void PlayerData::SetLastUnlockedLevel(std::int32_t value) {
  SetInt("LastUnlockedLevel", value);
}

std::int32_t PlayerData::GiftBoxValue() {
  return GetInt("GiftBoxValue", 0);
}
void PlayerData::SetGiftBoxValue(std::int32_t value) {
  SetInt("GiftBoxValue", value);
}
void PlayerData::AddGiftBoxValue(std::int32_t amount) {
  AddInt("GiftBoxValue", 0, amount);
}

// The same stored number as ChestTotalCoin, and separate from the balance in Coin, so changing it
// does not call CoinChanged listeners.
std::int32_t PlayerData::TotalCoin() {
  return GetInt("totalCoinKey", 0);
}
void PlayerData::SetTotalCoin(std::int32_t value) {
  SetInt("totalCoinKey", value);
}

std::int32_t PlayerData::OpenGameCount() {
  return GetInt("OpenGameCount", 0);
}
void PlayerData::SetOpenGameCount(std::int32_t value) {
  SetInt("OpenGameCount", value);
}
void PlayerData::AddOpenGameCount(std::int32_t amount) {
  AddInt("OpenGameCount", 0, amount);
}

bool PlayerData::GDPR() {
  return GetBool("gdpr", false);
}
void PlayerData::SetGDPR(bool value) {
  SetBool("gdpr", value);
}

// The name is the whole key, with no prefix added, so it must differ from the keys used elsewhere
// here: "Coin" would reach the balance.
std::int32_t PlayerData::GetCrossPromoData(std::string_view name) {
  return GetInt(name, 0);
}
void PlayerData::SetCrossPromoData(std::string_view name, std::int32_t value) {
  SetInt(name, value);
}

// The prefix keeps market ids apart from other keys: id "5" is stored under "MI_5".
std::int32_t PlayerData::GetMarketItem(std::string_view id) {
  return GetInt(std::string("MI_").append(id), 0);
}
void PlayerData::SetMarketItem(std::string_view id, std::int32_t value) {
  SetInt(std::string("MI_").append(id), value);
}

std::int32_t PlayerData::CoinShopImage() {
  return GetInt("imageKey", 0);
}
void PlayerData::SetCoinShopImage(std::int32_t index) {
  SetInt("imageKey", index);
}
// Each index has its own key, so index 3 uses "buttonKey_3" here and "useKey_3" in CoinShopUsed;
// bought and used are stored independently.
std::int32_t PlayerData::CoinShopBought(std::int32_t index) {
  return GetInt(fmt::format("buttonKey_{}", index), 0);
}
void PlayerData::SetCoinShopBought(std::int32_t index, std::int32_t value) {
  SetInt(fmt::format("buttonKey_{}", index), value);
}
std::int32_t PlayerData::CoinShopUsed(std::int32_t index) {
  return GetInt(fmt::format("useKey_{}", index), 0);
}
void PlayerData::SetCoinShopUsed(std::int32_t index, std::int32_t value) {
  SetInt(fmt::format("useKey_{}", index), value);
}

}  // namespace Managers
