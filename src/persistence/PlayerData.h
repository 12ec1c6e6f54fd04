#pragma once
// PlayerData: the one facade through which the game reads and writes
// everything it remembers about the player between runs (coins, level
// progress, experience, the selected rifle and armour, owned items, daily
// reward dates, sound and vibration settings).
//
// Every property is one entry of the preference store: a read asks the store
// with the property's default every time (there is no cache, so a read always
// reflects the last write), and a write goes to the store at once. Booleans
// are integers: true exactly when the stored value is 1; a write stores 1 or 0.
// Sound is kept inverted under "MutePreference" (1 = muted).
//
// The store: the app installs one store at start-up (Install) and keeps it
// alive until it uninstalls it or quits; PlayerData only refers to it. With no
// store installed, reads give the defaults and writes are dropped, and the
// first such access logs an error (once per installation gap).
//
// The Add... writes add to the stored value and saturate at the 32-bit
// limits; the plain setters store what they are given, unchecked.
//
// Dates: "FirstPlayDate" and "LastPlayDate" hold the decimal text of a
// DateTimeCode (a local date-time, stored as its UTC ticks). The ...DateTime
// accessors read and write them through the current world's wall clock zone
// offset (engine::World::Current()->GetClock().Now()); an empty text reads as
// absent, an unreadable one as absent with an error line.
//
// Namespace Managers: the game's managers and the facade they share.
// Main thread only.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Callback.h"
#include "engine/prefs/IPreferenceStore.h"
#include "persistence/DateTimeCode.h"

namespace Managers {

class PlayerData {
 public:
  PlayerData() = delete;

  // --- The store -----------------------------------------------------------
  // `store` must outlive its installation (until Uninstall or another Install).
  static void Install(engine::IPreferenceStore& store);
  static void Uninstall();
  static bool IsInstalled();
  // The installed store's WriteTogether: the writes `writes` makes through
  // this facade are kept or undone as one. False without a store.
  static bool WriteTogether(const std::function<bool()>& writes);

  // Raised by SetCoin before the new value is stored: (old value, new value).
  // A subscriber reading Coin() during the call sees the old value.
  static engine::CallbackList<std::int32_t, std::int32_t>& CoinChanged();

  // --- Properties ------------------------------------------------------------
  static std::int32_t Coin();  // "Coin", 1000
  static bool SetCoin(std::int32_t value);   // false when it could not be stored
  static void AddCoin(std::int32_t amount);  // saturating; raises CoinChanged

  static std::int32_t LastPlayedLevel();  // "LastPlayedLevel", 0 (zero-based)
  static void SetLastPlayedLevel(std::int32_t value);
  // Saturating, and held to 0 ... kMaxStoredLevel.
  static void AddLastPlayedLevel(std::int32_t amount);

  // The highest level number kept: one below the largest 32-bit integer, so
  // that the level after it is still a number the store holds.
  static constexpr std::int32_t kMaxStoredLevel = 2147483646;
  // Puts the stored levels ("LastPlayedLevel", "LastUnlockedLevel") back
  // into 0 ... kMaxStoredLevel when a damaged or edited store holds one
  // outside, with a warning for each; the store's owner calls it on opening.
  static void RepairStoredLevels();

  static float BestDistance();  // "BestDistance", 0
  static void SetBestDistance(float value);

  static std::int32_t LeagueData();  // "LeagueData", 0
  static void SetLeagueData(std::int32_t value);

  // "LootBoxCollected", 0: the level at which the last collected loot box
  // was full (0: none yet).
  static std::int32_t LootBoxCollected();
  static bool SetLootBoxCollected(std::int32_t level);  // false when it could not be stored

  // "totalCoinKey", 0: the coins the chest-and-key screen has paid out.
  static std::int32_t ChestTotalCoin();
  static void SetChestTotalCoin(std::int32_t value);

  static std::int32_t CurrentXp();  // "CurrentXp", 0
  static void SetCurrentXp(std::int32_t value);
  static void AddCurrentXp(std::int32_t amount);

  static std::int32_t AllTimeXp();  // "AllTimeXp", 0
  static void SetAllTimeXp(std::int32_t value);
  static void AddAllTimeXp(std::int32_t amount);

  static std::string SelectedGun();  // "SelectedGun", "0"
  static void SetSelectedGun(std::string_view itemId);

  static std::string SelectedArmor();  // "SelectedArmor", "100"
  static void SetSelectedArmor(std::string_view itemId);

  static std::int32_t GunDamage();  // "GunDamage", 70
  static void SetGunDamage(std::int32_t value);

  static float GunStability();  // "GunStability", 2
  static void SetGunStability(float value);

  static std::int32_t GunAmmo();  // "GunAmmo", 6
  static void SetGunAmmo(std::int32_t value);

  // "Inventory", {"list":[]}: the owned items as InventoryManager writes them.
  static std::string Inventory();
  static bool SetInventory(std::string_view json);  // false when it could not be stored
  // "Inventory.corrupt", empty: an "Inventory" text that could not be read,
  // kept unchanged by InventoryManager so that it can be recovered.
  static std::string CorruptInventory();
  static void SetCorruptInventory(std::string_view text);

  static bool IsFirstDay();  // "IsFirstDay", true
  static void SetIsFirstDay(bool value);

  static bool IsTodayRewardTaken();  // "IsTodayRewardTaken", false
  static void SetIsTodayRewardTaken(bool value);

  // "FirstPlayDate" / "LastPlayDate", empty: the stored texts as they are.
  static std::string FirstPlayDate();
  static void SetFirstPlayDate(std::string_view text);
  static std::string LastPlayDate();
  static void SetLastPlayDate(std::string_view text);
  // The same keys as date-times (see the header comment).
  static std::optional<Models::DateTimeCode> FirstPlayDateTime();
  static void SetFirstPlayDateTime(const Models::DateTimeCode& dateTime);
  static std::optional<Models::DateTimeCode> LastPlayDateTime();
  static void SetLastPlayDateTime(const Models::DateTimeCode& dateTime);

  static bool VibrationEnabled();  // "VbrtnPreference", true
  static void SetVibrationEnabled(bool value);

  static bool SoundEnabled();  // "MutePreference" inverted: true when 0 (the default)
  static void SetSoundEnabled(bool value);

  // The aim's drag: a multiplier of the view's turn per pixel, and whether
  // an upward drag pitches the view down.
  static float AimSensitivity();  // "AimSensitivity", 1
  static void SetAimSensitivity(float value);
  static bool AimInvertY();  // "AimInvertY", false
  static void SetAimInvertY(bool value);

  // The music's loudness, 0 (silent) to 1, apart from the sound switch.
  static float MusicVolume();  // "MusicVolume", 1
  static void SetMusicVolume(float value);

  // The renderer's quality: 0 low, 1 medium, 2 high.
  static std::int32_t RenderQuality();  // "RenderQuality", 1
  static void SetRenderQuality(std::int32_t value);

  static bool RatedUs();  // "RatedUs", false
  static void SetRatedUs(bool value);

  static std::int32_t LastUnlockedLevel();  // "LastUnlockedLevel", 0
  static void SetLastUnlockedLevel(std::int32_t value);

  static std::int32_t GiftBoxValue();  // "GiftBoxValue", 0
  static void SetGiftBoxValue(std::int32_t value);
  static void AddGiftBoxValue(std::int32_t amount);

  // The legacy coin counter's own total (WinCoinScript), apart from Coin.
  static std::int32_t TotalCoin();  // "totalCoinKey", 0
  static void SetTotalCoin(std::int32_t value);

  static std::int32_t OpenGameCount();  // "OpenGameCount", 0
  static void SetOpenGameCount(std::int32_t value);
  static void AddOpenGameCount(std::int32_t amount);

  static bool GDPR();  // "gdpr", false
  static void SetGDPR(bool value);

  // --- Keyed accessors -------------------------------------------------------
  // Integer under the key `name` itself, 0 by default.
  static std::int32_t GetCrossPromoData(std::string_view name);
  static void SetCrossPromoData(std::string_view name, std::int32_t value);
  // Integer under "MI_" + id, 0 by default.
  static std::int32_t GetMarketItem(std::string_view id);
  static void SetMarketItem(std::string_view id, std::int32_t value);
  // The coin shop panel (NewShopManager): the picture in use ("imageKey"),
  // and per item index whether it was bought ("buttonKey_" + index) and is
  // in use ("useKey_" + index); 0 by default.
  static std::int32_t CoinShopImage();
  static void SetCoinShopImage(std::int32_t index);
  static std::int32_t CoinShopBought(std::int32_t index);
  static void SetCoinShopBought(std::int32_t index, std::int32_t value);
  static std::int32_t CoinShopUsed(std::int32_t index);
  static void SetCoinShopUsed(std::int32_t index, std::int32_t value);
};

}  // namespace Managers
