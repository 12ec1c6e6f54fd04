// The application manager: settings read from the store with their defaults,
// the fallback for values of another type, the connectivity polling and
// StateChanged, and the saves on pause and quit.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "startup/AppConstants.h"
#include "startup/AppEnvironment.h"
#include "startup/AppManager.h"
#include "engine/log/Log.h"
#include "engine/platform/AppVersion.h"
#include "engine/platform/FakeReachability.h"
#include "persistence/stash/PassPhraseSetting.h"
#include "support/TempFolder.h"

namespace Managers {
namespace {

using engine::LogLevel;
using Enumerations::AppState;
using Persistence::Stash;
namespace Keys = ProjectConstants::AppConstants;

const std::filesystem::path kFixtures = std::filesystem::path(SNIPER_SHARED_DIR) / "fixtures/stash";

// Reads two hex digits per byte, so "4f4b" gives the two characters "OK". A last digit without a
// partner is dropped, and std::stoi throws when a pair does not begin with a hex digit.
std::string FromHex(std::string_view hex) {
  std::string bytes;
  for (std::size_t i = 0; i + 1 < hex.size(); i += 2) {
    bytes.push_back(static_cast<char>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16)));
  }
  return bytes;
}

class AppManagerTest : public ::testing::Test {
 protected:
  // The statics are cleared first because the manager is reached through static calls and would
  // otherwise carry settings and state over from the test before. The destructor clears them again
  // while the world still exists, since members are destroyed after its body.
  AppManagerTest() {
    AppManager::ResetStatics();
    auto fake = std::make_unique<engine::FakeReachability>();
    // Taken before the move below: the environment receives the unique_ptr, and the tests steer
    // the connection through this plain pointer for as long as the world lives.
    reachability = fake.get();
    world.AddService(std::make_unique<AppEnvironment>(Context(), std::move(fake)));
  }
  ~AppManagerTest() override { AppManager::ResetStatics(); }

  // Both the environment and the stores a test opens itself are built from this folder and pass
  // phrase setting, so either side can read what the other saved.
  Persistence::StashContext Context() const {
    return Persistence::StashContext(folder.Path(), *Persistence::PassPhraseSetting::Resolve(""));
  }
  // The file name is the store name "AppSettings" with ".stash" added. Tests copy fixtures here
  // and look for saved files here, so it has to follow the name given to PersistentPath.
  std::filesystem::path SettingsFile() const { return folder.File("AppSettings.stash"); }
  // Writes the settings file with `fill` applied to an empty table.
  template <typename Fill>
  void WriteSettings(Fill fill) {
    // Call this before Initialize, which is when the manager reads the file. The ASSERT below
    // leaves just this helper: a failed save marks the test as failed, but the test body goes on.
    auto store = Stash::PersistentPath(Context(), "AppSettings", {});
    fill(*store);
    ASSERT_TRUE(store->Save());
  }
  void StepSeconds(double seconds) {
    // Adding 0.5 rounds to the nearest whole frame instead of cutting off: 0.8 s gives 8.5 and so
    // 8 frames, 1.1 s gives 11.
    for (int i = 0; i < static_cast<int>(seconds * 10 + 0.5); ++i) world.StepFrame(0.1);
  }

  // The order of these members matters. The log captures before the world is built and is
  // destroyed last, and the folder outlives the world, so its files are still there while the
  // world is torn down.
  engine::LogCapture log;
  engine::testing::TempFolder folder;
  engine::World world;
  engine::FakeReachability* reachability = nullptr;
};

TEST_F(AppManagerTest, WithoutASettingsFileEverySettingHasItsDefault) {
  AppManager::Instance()->Initialize();
  ASSERT_NE(AppManager::Config(), nullptr);
  EXPECT_EQ(AppManager::Config()->Id(), "AppSettings");
  EXPECT_TRUE(log.Contains(LogLevel::Info, "Stash : No save file found. Creating new one."));

  const Models::AppSettings& s = AppManager::Settings();
  EXPECT_TRUE(s.BannerAdEnabled);
  EXPECT_TRUE(s.RewardedAdEnabled);
  EXPECT_TRUE(s.InterstitialAdEnabled);
  EXPECT_TRUE(s.LocalNotificationsEnabled);
  EXPECT_FALSE(s.ForceUpdate);
  // The default is the version of the running build, which compares as equal to itself and so
  // offers no update.
  EXPECT_EQ(s.LatestVersion, engine::AppVersion::Text());

  // The default texts, byte for byte as the shared reference file stores
  // them (UTF-8 of the emoji outside the basic plane), each with one comma.
  const auto manifest =
      nlohmann::json::parse(std::ifstream(kFixtures / "good/app_settings.stash.json"));
  // Indexed by the digit that ends the key, so the order here must follow the numbers 0 to 7.
  const std::string* texts[] = {&s.LocalNotification0, &s.LocalNotification1, &s.LocalNotification2,
                                &s.LocalNotification3, &s.LocalNotification4, &s.LocalNotification5,
                                &s.LocalNotification6, &s.LocalNotification7};
  int compared = 0;
  for (const auto& entry : manifest.at("entries")) {
    const std::string key = entry.at("key");
    // The on/off switch is not a text and is left out by name. The index below relies on the
    // remaining keys ending in a digit from 0 to 7: '3' - '0' is 3, while another character would
    // reach outside the array.
    if (!key.starts_with("localNotification") || key == Keys::localNotificationsEnabled) continue;
    SCOPED_TRACE(key);
    const std::string& text = *texts[key.back() - '0'];
    EXPECT_EQ(text, FromHex(entry.at("utf8_hex").get<std::string>()));
    EXPECT_EQ(std::count(text.begin(), text.end(), ','), 1);
    ++compared;
  }
  // Without this count the test would also pass if no manifest entry matched the prefix.
  EXPECT_EQ(compared, 8);
  EXPECT_EQ(s.LocalNotification0, "Hurry!, \U0001F4A3 The enemy is upon us! Tap to fight!");
  EXPECT_EQ(s.LocalNotification7,
            "\u2620 Terrorists are still attacking!, \U0001F3D9 Only 2 hours left to save the "
            "city! Come help!");
}

TEST_F(AppManagerTest, StoredSettingsAreRead) {
  std::filesystem::copy_file(kFixtures / "good/app_settings.stash", SettingsFile());
  AppManager::Instance()->Initialize();
  const Models::AppSettings& s = AppManager::Settings();
  // The banner, interstitial and update flags in this file are the opposite of the defaults, so a
  // manager that ignored the file would fail here.
  EXPECT_FALSE(s.BannerAdEnabled);
  EXPECT_TRUE(s.RewardedAdEnabled);
  EXPECT_FALSE(s.InterstitialAdEnabled);
  EXPECT_TRUE(s.ForceUpdate);
  EXPECT_EQ(s.LatestVersion, "1.2.1");
}

// An edited file with values of the wrong type cannot stop the start-up:
// each such setting takes its default, with a warning naming the key.
TEST_F(AppManagerTest, SettingOfAnotherTypeFallsBackToItsDefault) {
  // Two values of the right type are mixed in with four of the wrong one, to show that the
  // fallback works per setting and does not discard the whole file. The number 1 is not taken as
  // true for a flag.
  WriteSettings([](Stash& store) {
    store.Set(Keys::Banner_Ads_Enabled, "no");
    store.Set(Keys::Rewarded_Ads_Enabled, false);
    store.Set(Keys::localNotification0, "Come back, please");
    store.Set(Keys::localNotification1, 12);
    store.Set(Keys::latestVersion, Persistence::StashValue(Persistence::StashNull{}));
    store.Set(Keys::forceUpdate, 1);
  });
  AppManager::Instance()->Initialize();
  const Models::AppSettings& s = AppManager::Settings();
  const Models::AppSettings defaults;
  EXPECT_TRUE(s.BannerAdEnabled);
  EXPECT_FALSE(s.RewardedAdEnabled);
  EXPECT_EQ(s.LocalNotification0, "Come back, please");
  EXPECT_EQ(s.LocalNotification1, defaults.LocalNotification1);
  EXPECT_EQ(s.LatestVersion, engine::AppVersion::Text());
  EXPECT_FALSE(s.ForceUpdate);
  for (std::string_view key : {Keys::Banner_Ads_Enabled, Keys::localNotification1,
                               Keys::latestVersion, Keys::forceUpdate}) {
    EXPECT_TRUE(log.Contains(LogLevel::Warning,
                             "[AppManager (AppManager)]: the setting \"" + std::string(key)))
        << key;
  }
}

TEST_F(AppManagerTest, DamagedFileIsReportedAndEverySettingTakesItsDefault) {
  std::filesystem::copy_file(kFixtures / "bad/flip_last_block.stash", SettingsFile());
  AppManager::Instance()->Initialize();
  const auto& lines = log.Lines();
  // Compares the whole text rather than a part of it, and counts, so a second report of the same
  // damage would fail too.
  EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                          [](const engine::LogLine& line) {
                            return line.level == LogLevel::Info && line.text == "CorruptedFile";
                          }),
            1);
  EXPECT_TRUE(AppManager::Settings().BannerAdEnabled);
  EXPECT_FALSE(AppManager::Settings().ForceUpdate);
}

TEST_F(AppManagerTest, SettingsStoreIsSavedOnPauseAndQuitButNotOnResume) {
  AppManager::Instance()->Initialize();
  EXPECT_FALSE(std::filesystem::exists(SettingsFile()));
  world.SetAppPaused(true);
  EXPECT_TRUE(std::filesystem::exists(SettingsFile()));
  // Removing the file makes the next two checks mean something: it stays away after the resume,
  // and the file found after Quit must be a new one.
  std::filesystem::remove(SettingsFile());
  world.SetAppPaused(false);
  EXPECT_FALSE(std::filesystem::exists(SettingsFile()));
  world.Quit();
  EXPECT_TRUE(std::filesystem::exists(SettingsFile()));
  // The defaults are handed out by Settings() but not written into the store, so the saved table
  // is still empty.
  EXPECT_TRUE(Stash::PersistentPath(Context(), "AppSettings", {})->Table().empty());
}

TEST_F(AppManagerTest, ConnectivityIsPolledEverySecondAndChangesRaiseStateChangedOnce) {
  AppManager* app = AppManager::Instance();
  EXPECT_EQ(app->State(), AppState::ONLINE);
  int raised = 0;
  AppState seen = AppState::ONLINE;
  app->StateChanged.Add([&] {
    ++raised;
    seen = app->State();
  });

  world.StepFrame(0.1);  // the manager's first frame starts the polling
  reachability->Set(engine::NetworkReachability::NotReachable);
  // This call asks the reachability directly and changes at once, while State() waits for the next
  // poll.
  EXPECT_FALSE(AppManager::IsHaveInternetConnection());
  // With the first frame of 0.1 s this comes to 0.9 s, just short of the first check. The three
  // frames after it reach 1.2 s, just past it.
  StepSeconds(0.8);
  EXPECT_EQ(app->State(), AppState::ONLINE) << "the first check comes about 1 s after start";
  StepSeconds(0.3);
  EXPECT_EQ(app->State(), AppState::OFFLINE);
  EXPECT_EQ(raised, 1);
  EXPECT_EQ(seen, AppState::OFFLINE) << "raised after the state changed";
  // Several polls fall into these 3 s and find the same state, so none of them raises the event.
  StepSeconds(3);
  EXPECT_EQ(raised, 1);

  reachability->Set(engine::NetworkReachability::Reachable);
  StepSeconds(1.1);
  EXPECT_EQ(app->State(), AppState::ONLINE);
  EXPECT_EQ(raised, 2);

  // The connection is still set to Reachable here; being forced offline wins over it.
  reachability->SetForcedOffline(true);
  StepSeconds(1.1);
  EXPECT_EQ(app->State(), AppState::OFFLINE);
  EXPECT_EQ(raised, 3);
}

TEST_F(AppManagerTest, WritingTheSameStateRaisesNothing) {
  AppManager* app = AppManager::Instance();
  int raised = 0;
  app->StateChanged.Add([&] { ++raised; });
  // ONLINE is the state the manager starts in, so even this first write is no change.
  app->SetState(AppState::ONLINE);
  EXPECT_EQ(raised, 0);
  app->SetState(AppState::OFFLINE);
  app->SetState(AppState::OFFLINE);
  EXPECT_EQ(raised, 1);
}

// Uses no fixture, because the fixture would install the environment this test needs to be absent.
// That is also why the statics are reset by hand.
TEST(AppManagerWithoutEnvironment, KeepsDefaultsStaysOnlineAndSavesNothing) {
  AppManager::ResetStatics();
  engine::LogCapture log;
  engine::World world;
  AppManager* app = AppManager::Instance();
  app->Initialize();
  EXPECT_EQ(AppManager::Config(), nullptr);
  EXPECT_TRUE(AppManager::Settings().BannerAdEnabled);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "no application environment is installed"));
  world.SetAppPaused(true);
  // These 2.5 s are long enough for more than one poll, so a warning given per poll would be
  // counted more than once.
  for (int i = 0; i < 25; ++i) world.StepFrame(0.1);
  EXPECT_EQ(app->State(), AppState::ONLINE);
  EXPECT_EQ(log.Count(LogLevel::Warning), 1u) << "the missing reachability is reported once";
  world.Quit();
}

}  // namespace
}  // namespace Managers
