/*
 * Checks PlayerData, the static access point through which the game reads and writes its saved
 * values in whichever preference store is installed. A getter reads the store under a fixed key
 * and falls back to a default when the key is absent; a setter writes straight through. Adding is
 * limited instead of wrapping, coin changes are announced to listeners, and dates travel as text
 * codes that depend on the clock's zone offset. With no store installed, reads give defaults and
 * writes are dropped, with one error logged per gap. The tests compare PlayerData with the raw
 * store to tell a stored value from a supplied one.
 */
#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "engine/core/SafeInt.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/prefs/MemoryPreferenceStore.h"
#include "persistence/PlayerData.h"

namespace Managers {
namespace {

// Gives each test an empty in-memory store, so a value not set by the test itself comes from a
// default.
class PlayerDataTest : public ::testing::Test {
 protected:
  void SetUp() override { PlayerData::Install(store); }
  void TearDown() override {
    PlayerData::Uninstall();
    // The listeners are static as well. Any left behind would be called in later tests with
    // references to locals that no longer exist.
    PlayerData::CoinChanged().Clear();
  }

  engine::MemoryPreferenceStore store;
};

TEST_F(PlayerDataTest, FreshInstallReadsTheDefaultsAndWritesNothing) {
  EXPECT_EQ(PlayerData::Coin(), 1000);
  EXPECT_EQ(PlayerData::LastPlayedLevel(), 0);
  EXPECT_EQ(PlayerData::BestDistance(), 0.0f);
  EXPECT_EQ(PlayerData::LeagueData(), 0);
  EXPECT_EQ(PlayerData::CurrentXp(), 0);
  EXPECT_EQ(PlayerData::AllTimeXp(), 0);
  EXPECT_EQ(PlayerData::SelectedGun(), "0");
  EXPECT_EQ(PlayerData::SelectedArmor(), "100");
  EXPECT_EQ(PlayerData::GunDamage(), 70);
  EXPECT_EQ(PlayerData::GunStability(), 2.0f);
  EXPECT_EQ(PlayerData::GunAmmo(), 6);
  EXPECT_EQ(PlayerData::Inventory(), "{\"list\":[]}");
  // The default has to be the exact compact form, {"list":[]} with no spaces, which is 11
  // characters.
  EXPECT_EQ(PlayerData::Inventory().size(), 11u);
  EXPECT_TRUE(PlayerData::IsFirstDay());
  EXPECT_FALSE(PlayerData::IsTodayRewardTaken());
  EXPECT_EQ(PlayerData::FirstPlayDate(), "");
  EXPECT_EQ(PlayerData::LastPlayDate(), "");
  EXPECT_TRUE(PlayerData::VibrationEnabled());
  EXPECT_TRUE(PlayerData::SoundEnabled());
  EXPECT_EQ(PlayerData::AimSensitivity(), 1.0f);
  EXPECT_FALSE(PlayerData::AimInvertY());
  EXPECT_FALSE(PlayerData::RatedUs());
  EXPECT_EQ(PlayerData::LastUnlockedLevel(), 0);
  EXPECT_EQ(PlayerData::GiftBoxValue(), 0);
  EXPECT_EQ(PlayerData::OpenGameCount(), 0);
  EXPECT_FALSE(PlayerData::GDPR());
  EXPECT_EQ(PlayerData::CorruptInventory(), "");
  EXPECT_EQ(PlayerData::GetCrossPromoData("promoA"), 0);
  EXPECT_EQ(PlayerData::GetMarketItem("7"), 0);
  // Defaults are supplied on read, never stored.
  for (const char* key : {"Coin", "SelectedGun", "Inventory", "IsFirstDay", "MutePreference"}) {
    // The store itself is asked, since a getter returns the same value for an absent key and a
    // stored default.
    EXPECT_FALSE(store.HasKey(key)) << key;
  }
}

TEST_F(PlayerDataTest, EachPropertyWritesThroughUnderItsKey) {
  struct IntProperty {
    const char* key;
    void (*set)(std::int32_t);
    std::int32_t (*get)();
  };
  // Each row ties a key to its setter and getter as plain function pointers; a lambda without
  // captures converts to the same pointer type.
  const IntProperty ints[] = {
      {"Coin", [](std::int32_t v) { PlayerData::SetCoin(v); }, PlayerData::Coin},
      {"LastPlayedLevel", PlayerData::SetLastPlayedLevel, PlayerData::LastPlayedLevel},
      {"LeagueData", PlayerData::SetLeagueData, PlayerData::LeagueData},
      {"CurrentXp", PlayerData::SetCurrentXp, PlayerData::CurrentXp},
      {"AllTimeXp", PlayerData::SetAllTimeXp, PlayerData::AllTimeXp},
      {"GunDamage", PlayerData::SetGunDamage, PlayerData::GunDamage},
      {"GunAmmo", PlayerData::SetGunAmmo, PlayerData::GunAmmo},
      {"LastUnlockedLevel", PlayerData::SetLastUnlockedLevel, PlayerData::LastUnlockedLevel},
      {"GiftBoxValue", PlayerData::SetGiftBoxValue, PlayerData::GiftBoxValue},
      {"OpenGameCount", PlayerData::SetOpenGameCount, PlayerData::OpenGameCount},
  };
  std::int32_t value = -3;  // no validation: negatives are stored as given
  for (const IntProperty& p : ints) {
    SCOPED_TRACE(p.key);
    p.set(value);
    // The fallback 12345 is never one of the values written here (-3 to 150), so a write under
    // another key would show up.
    EXPECT_EQ(store.GetInt(p.key, 12345), value);
    EXPECT_EQ(p.get(), value);
    // A different value for each property (-3, 14, 31 and so on) exposes two properties that share
    // a key or a getter that reads another's.
    value += 17;
  }

  struct FloatProperty {
    const char* key;
    void (*set)(float);
    float (*get)();
  };
  const FloatProperty floats[] = {
      {"BestDistance", PlayerData::SetBestDistance, PlayerData::BestDistance},
      {"GunStability", PlayerData::SetGunStability, PlayerData::GunStability},
      {"AimSensitivity", PlayerData::SetAimSensitivity, PlayerData::AimSensitivity},
  };
  for (const FloatProperty& p : floats) {
    SCOPED_TRACE(p.key);
    // 412.75 is exact in binary floating point, so it can be compared for equality after the round
    // trip.
    p.set(412.75f);
    EXPECT_EQ(store.GetFloat(p.key, -1.0f), 412.75f);
    EXPECT_EQ(p.get(), 412.75f);
  }

  struct TextProperty {
    const char* key;
    void (*set)(std::string_view);
    std::string (*get)();
  };
  const TextProperty texts[] = {
      {"SelectedGun", PlayerData::SetSelectedGun, PlayerData::SelectedGun},
      {"SelectedArmor", PlayerData::SetSelectedArmor, PlayerData::SelectedArmor},
      {"Inventory", [](std::string_view v) { PlayerData::SetInventory(v); }, PlayerData::Inventory},
      {"FirstPlayDate", PlayerData::SetFirstPlayDate, PlayerData::FirstPlayDate},
      {"LastPlayDate", PlayerData::SetLastPlayDate, PlayerData::LastPlayDate},
      {"Inventory.corrupt", PlayerData::SetCorruptInventory, PlayerData::CorruptInventory},
  };
  for (const TextProperty& p : texts) {
    SCOPED_TRACE(p.key);
    p.set("x-7");
    EXPECT_EQ(store.GetString(p.key, "unset"), "x-7");
    EXPECT_EQ(p.get(), "x-7");
  }

  PlayerData::SetCrossPromoData("promoA", 1);
  EXPECT_EQ(store.GetInt("promoA", 0), 1);
  EXPECT_EQ(PlayerData::GetCrossPromoData("promoA"), 1);
  PlayerData::SetMarketItem("7", 4);
  // Market items are stored under their id with the prefix "MI_", so "7" becomes "MI_7", whereas
  // cross-promotion data uses the given name as its key unchanged.
  EXPECT_EQ(store.GetInt("MI_7", 0), 4);
  EXPECT_EQ(PlayerData::GetMarketItem("7"), 4);
}

TEST_F(PlayerDataTest, BooleansAreOneAndZeroAndTrueOnlyForOne) {
  struct BoolProperty {
    const char* key;
    void (*set)(bool);
    bool (*get)();
  };
  const BoolProperty bools[] = {
      {"IsFirstDay", PlayerData::SetIsFirstDay, PlayerData::IsFirstDay},
      {"IsTodayRewardTaken", PlayerData::SetIsTodayRewardTaken, PlayerData::IsTodayRewardTaken},
      {"VbrtnPreference", PlayerData::SetVibrationEnabled, PlayerData::VibrationEnabled},
      {"RatedUs", PlayerData::SetRatedUs, PlayerData::RatedUs},
      {"AimInvertY", PlayerData::SetAimInvertY, PlayerData::AimInvertY},
      {"gdpr", PlayerData::SetGDPR, PlayerData::GDPR},
  };
  for (const BoolProperty& p : bools) {
    SCOPED_TRACE(p.key);
    p.set(true);
    // The fallback -9 is neither 0 nor 1, so a missing write cannot pass for a stored flag.
    EXPECT_EQ(store.GetInt(p.key, -9), 1);
    EXPECT_TRUE(p.get());
    p.set(false);
    EXPECT_EQ(store.GetInt(p.key, -9), 0);
    EXPECT_FALSE(p.get());
    // Anything but 1 is false, also for a property whose default is true.
    for (std::int32_t stored : {2, -1, engine::kInt32Max}) {
      // Written directly to the store, because the setter can only produce 0 and 1. IsFirstDay and
      // VbrtnPreference default to true, yet a stored 2 must read as false: the default counts
      // only when the key is absent.
      store.SetInt(p.key, stored);
      EXPECT_FALSE(p.get()) << stored;
    }
  }
}

// The stored flag is the inverse of the property: sound off is kept as 1 and sound on as 0. Any
// other number reads as muted, so a stored 2 means no sound.
TEST_F(PlayerDataTest, SoundIsStoredAsTheMuteFlag) {
  PlayerData::SetSoundEnabled(false);
  EXPECT_EQ(store.GetInt("MutePreference", -9), 1);
  EXPECT_FALSE(PlayerData::SoundEnabled());
  PlayerData::SetSoundEnabled(true);
  EXPECT_EQ(store.GetInt("MutePreference", -9), 0);
  EXPECT_TRUE(PlayerData::SoundEnabled());
  store.SetInt("MutePreference", 2);  // on only while exactly 0
  EXPECT_FALSE(PlayerData::SoundEnabled());
}

TEST_F(PlayerDataTest, AddingSaturatesAtTheThirtyTwoBitLimits) {
  PlayerData::SetCoin(engine::kInt32Max - 5);
  // Five below the maximum plus 100 would pass the limit by 95 and wrap to a negative balance. The
  // same is checked at the lower end.
  PlayerData::AddCoin(100);
  EXPECT_EQ(PlayerData::Coin(), engine::kInt32Max);
  PlayerData::SetCoin(engine::kInt32Min + 5);
  PlayerData::AddCoin(-100);
  EXPECT_EQ(PlayerData::Coin(), engine::kInt32Min);

  // From the default: the default is what is added to.
  PlayerData::AddLastPlayedLevel(1);
  // Nothing is stored for the level yet, so the sum starts from the default: 0 + 1 = 1.
  EXPECT_EQ(PlayerData::LastPlayedLevel(), 1);

  // The level stops one below: the range a stored level is kept in.
  PlayerData::AddLastPlayedLevel(engine::kInt32Max);
  // The first addition already reaches the cap; the second shows that a level at the cap stays
  // there.
  PlayerData::AddLastPlayedLevel(engine::kInt32Max);
  EXPECT_EQ(PlayerData::LastPlayedLevel(), PlayerData::kMaxStoredLevel);
  // Subtracting kInt32Max from the cap, which is one smaller, gives -1, and the level is held at
  // 0. The second call shows that it stays there. Coins differ, as they may go down to the 32-bit
  // minimum.
  PlayerData::AddLastPlayedLevel(-engine::kInt32Max);
  PlayerData::AddLastPlayedLevel(-engine::kInt32Max);
  EXPECT_EQ(PlayerData::LastPlayedLevel(), 0);

  using Adder = std::pair<void (*)(std::int32_t), std::int32_t (*)()>;
  const Adder adders[] = {
      {PlayerData::AddCurrentXp, PlayerData::CurrentXp},
      {PlayerData::AddAllTimeXp, PlayerData::AllTimeXp},
      {PlayerData::AddGiftBoxValue, PlayerData::GiftBoxValue},
      {PlayerData::AddOpenGameCount, PlayerData::OpenGameCount},
  };
  for (const auto& [add, get] : adders) {
    // These values start at 0, so the first call lands exactly on the maximum and only the second
    // would overflow.
    add(engine::kInt32Max);
    add(engine::kInt32Max);
    EXPECT_EQ(get(), engine::kInt32Max);
  }
}

// Listeners run before the new value is stored: they get the old and new amounts as arguments,
// while Coin() still returns the old one. Code that needs the new balance inside a listener must
// use the argument.
TEST_F(PlayerDataTest, CoinChangedSeesTheOldValueWhileItRuns) {
  std::vector<std::pair<std::int32_t, std::int32_t>> calls;
  std::vector<std::int32_t> readDuring;
  engine::Callback<std::int32_t, std::int32_t> first = [&](std::int32_t oldValue,
                                                           std::int32_t newValue) {
    calls.emplace_back(oldValue, newValue);
    readDuring.push_back(PlayerData::Coin());
  };
  engine::Callback<std::int32_t, std::int32_t> second = [&](std::int32_t oldValue,
                                                            std::int32_t newValue) {
    // Multiplying by ten marks the entries of the second listener, so the list also shows who was
    // called first.
    calls.emplace_back(oldValue * 10, newValue * 10);
  };
  PlayerData::CoinChanged().Add(first);
  PlayerData::CoinChanged().Add(second);

  PlayerData::SetCoin(900);
  ASSERT_EQ(calls.size(), 2u);
  // The old value is the default 1000, since no coins have been stored in this test.
  EXPECT_EQ(calls[0], std::make_pair(1000, 900));
  EXPECT_EQ(calls[1], std::make_pair(10000, 9000));  // subscription order
  EXPECT_EQ(readDuring, std::vector<std::int32_t>{1000});
  EXPECT_EQ(PlayerData::Coin(), 900);

  PlayerData::AddCoin(50);
  // AddCoin announces its change the same way as SetCoin, with the balance before and after: 900
  // and 950.
  EXPECT_EQ(calls[2], std::make_pair(900, 950));

  PlayerData::CoinChanged().Remove(first);
  PlayerData::CoinChanged().Remove(second);
  PlayerData::SetCoin(1);
  // Two changes with two listeners made four calls; the change after the removal adds none.
  EXPECT_EQ(calls.size(), 4u);
}

TEST(PlayerDataWithoutStore, ReadsDefaultsDropsWritesAndSaysSoOnce) {
  // The installed store is static state, so the test clears it itself rather than relying on what
  // ran earlier.
  PlayerData::Uninstall();
  engine::LogCapture capture;
  EXPECT_EQ(PlayerData::Coin(), 1000);
  PlayerData::SetSelectedGun("5");
  EXPECT_EQ(PlayerData::SelectedGun(), "0");
  EXPECT_TRUE(PlayerData::SoundEnabled());
  // Four accesses without a store, three reads and one write, leave a single error: it is reported
  // once per gap, not per call.
  EXPECT_EQ(capture.Count(engine::LogLevel::Error), 1u);
  EXPECT_TRUE(capture.Contains(engine::LogLevel::Error, "[PlayerData]: No preference store"));

  // Installing, then losing the store again, reports the new gap.
  engine::MemoryPreferenceStore store;
  PlayerData::Install(store);
  PlayerData::SetCoin(5);
  EXPECT_EQ(PlayerData::Coin(), 5);
  PlayerData::Uninstall();
  // The 5 lived only in the store, so the default comes back as soon as the store is detached.
  EXPECT_EQ(PlayerData::Coin(), 1000);
  EXPECT_EQ(capture.Count(engine::LogLevel::Error), 2u);
}

// Dates on a virtual wall clock at 2026-01-01 12:00 UTC.
class PlayerDataDateTest : public PlayerDataTest {
 protected:
  // The world takes ownership of the clock, so the plain pointer is taken before the move and
  // stays usable only while the world exists.
  PlayerDataDateTest() {
    auto owned = std::make_unique<engine::VirtualClock>();
    clock = owned.get();
    world = std::make_unique<engine::World>(std::move(owned));
  }

  engine::VirtualClock* clock = nullptr;
  std::unique_ptr<engine::World> world;
};

TEST_F(PlayerDataDateTest, LocalDateRoundTripsThroughItsUtcCode) {
  clock->SetUtcOffsetMinutes(120);
  // With the offset at +120 minutes, 12:00 UTC is 14:00 local time, the hour expected from the
  // read below.
  Models::DateTimeCode today = Models::DateTimeCode::LocalNow(clock->Now());
  PlayerData::SetLastPlayDateTime(today);

  // The UTC ticks of 12:00 with the local bit: a negative text.
  EXPECT_EQ(PlayerData::LastPlayDate(), "-8584343380854775808");
  std::optional<Models::DateTimeCode> read = PlayerData::LastPlayDateTime();
  ASSERT_TRUE(read.has_value());
  EXPECT_EQ(*read, today);
  EXPECT_EQ(read->ToCivil().hour, 14);

  // The device moves to UTC-5: the same moment reads as its new local time.
  clock->SetUtcOffsetMinutes(-300);
  // The stored text has not changed; the offset is applied on each read. The same 12:00 UTC now
  // gives 12 - 5 = 7 o'clock, still on day 1.
  read = PlayerData::LastPlayDateTime();
  ASSERT_TRUE(read.has_value());
  EXPECT_EQ(read->GetKind(), Models::DateTimeCode::Kind::Local);
  EXPECT_EQ(read->ToCivil().hour, 7);
  EXPECT_EQ(read->ToCivil().day, 1);

  PlayerData::SetFirstPlayDateTime(*read);
  // Writing the date back under the new offset gives the same text as before, because the code
  // holds the moment in UTC.
  EXPECT_EQ(PlayerData::FirstPlayDate(), "-8584343380854775808");
}

TEST_F(PlayerDataDateTest, AnEmptyDateIsAbsentAndABadOneIsAbsentAndLogged) {
  engine::LogCapture capture;
  EXPECT_FALSE(PlayerData::FirstPlayDateTime().has_value());
  // A date that was never set is a normal state and logs nothing, unlike the malformed texts
  // below.
  EXPECT_EQ(capture.Lines().size(), 0u);

  // The texts are not a number, a number whose kind bits are invalid, and a tick count one past
  // the end of year 9999.
  for (const char* bad : {"yesterday", "-1", "3155378976000000000"}) {
    PlayerData::SetFirstPlayDate(bad);
    // Clearing in each round keeps an error from the previous text from satisfying the check.
    capture.Clear();
    EXPECT_FALSE(PlayerData::FirstPlayDateTime().has_value()) << bad;
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Error, "\"FirstPlayDate\"")) << bad;
    EXPECT_EQ(PlayerData::FirstPlayDate(), bad);  // the text is left as it is
  }
}

}  // namespace
}  // namespace Managers
