// The game's settings store "AppSettings" as the game uses it: opening it
// from its file and saving it back (encode, write a temporary file, flush it
// to disk, rename), synchronously and through SaveAsync. The table holds the
// fourteen settings with their default values. The file lives in the system's
// temporary folder, so the flush costs what that disk costs.

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "startup/AppConstants.h"
#include "startup/AppSettings.h"
#include "engine/log/Log.h"
#include "engine/core/MainThreadQueue.h"
#include "persistence/stash/PassPhraseSetting.h"
#include "persistence/stash/Stash.h"
#include "persistence/stash/StashPersistentPath.h"

namespace {

namespace Keys = ProjectConstants::AppConstants;
using Persistence::Stash;
using Persistence::StashContext;

// A temporary data folder, with the log kept to warnings while it lives.
class BenchFolder {
 public:
  BenchFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "sniper-bench-XXXXXX").string();
    if (mkdtemp(pattern.data()) != nullptr) path_ = pattern;
    engine::Log::SetMinimumLevel(engine::LogLevel::Warning);
  }
  ~BenchFolder() {
    engine::Log::SetMinimumLevel(engine::LogLevel::Info);
    std::error_code error;
    if (!path_.empty()) std::filesystem::remove_all(path_, error);
  }
  BenchFolder(const BenchFolder&) = delete;
  BenchFolder& operator=(const BenchFolder&) = delete;

  bool Ok() const { return !path_.empty(); }
  StashContext Context() const {
    return StashContext(path_, *Persistence::PassPhraseSetting::Resolve(""));
  }

 private:
  std::filesystem::path path_;
};

void FillSettings(Stash& store) {
  const Models::AppSettings s;
  store.Set(Keys::Banner_Ads_Enabled, s.BannerAdEnabled);
  store.Set(Keys::Rewarded_Ads_Enabled, s.RewardedAdEnabled);
  store.Set(Keys::Interstitial_Ads_Enabled, s.InterstitialAdEnabled);
  store.Set(Keys::localNotificationsEnabled, s.LocalNotificationsEnabled);
  store.Set(Keys::localNotification0, s.LocalNotification0);
  store.Set(Keys::localNotification1, s.LocalNotification1);
  store.Set(Keys::localNotification2, s.LocalNotification2);
  store.Set(Keys::localNotification3, s.LocalNotification3);
  store.Set(Keys::localNotification4, s.LocalNotification4);
  store.Set(Keys::localNotification5, s.LocalNotification5);
  store.Set(Keys::localNotification6, s.LocalNotification6);
  store.Set(Keys::localNotification7, s.LocalNotification7);
  store.Set(Keys::latestVersion, s.LatestVersion);
  store.Set(Keys::forceUpdate, s.ForceUpdate);
}

void BM_StashStoreOpenAppSettings(benchmark::State& state) {
  BenchFolder folder;
  if (!folder.Ok()) return state.SkipWithError("no temporary folder");
  const StashContext context = folder.Context();
  {
    auto store = Stash::PersistentPath(context, "AppSettings", {});
    FillSettings(*store);
    if (!store->Save()) return state.SkipWithError("cannot save");
  }
  for (auto _ : state) {
    auto store = Stash::PersistentPath(context, "AppSettings", {});
    benchmark::DoNotOptimize(store->Table().size());
  }
}
BENCHMARK(BM_StashStoreOpenAppSettings)->Unit(benchmark::kMicrosecond);

void BM_StashStoreSaveAppSettings(benchmark::State& state) {
  BenchFolder folder;
  if (!folder.Ok()) return state.SkipWithError("no temporary folder");
  auto store = Stash::PersistentPath(folder.Context(), "AppSettings", {});
  FillSettings(*store);
  for (auto _ : state) {
    if (!store->Save()) return state.SkipWithError("cannot save");
  }
}
BENCHMARK(BM_StashStoreSaveAppSettings)->Unit(benchmark::kMicrosecond);

// The caller's cost of SaveAsync: copying the table and handing it over.
// Requests made while a save runs are coalesced, so the disk sees fewer
// writes than there are iterations; the run ends by waiting for the last.
void BM_StashStoreSaveAsyncAppSettings(benchmark::State& state) {
  BenchFolder folder;
  if (!folder.Ok()) return state.SkipWithError("no temporary folder");
  engine::MainThreadQueue queue;
  StashContext context = folder.Context();
  context.mainThread = &queue;
  auto store = Stash::PersistentPath(context, "AppSettings", {});
  FillSettings(*store);
  int completed = 0;
  for (auto _ : state) {
    store->SaveAsync([&completed](Stash&) { ++completed; });
    queue.Drain();
  }
  static_cast<Persistence::StashPersistentPath&>(*store).WaitForSaves();
  while (queue.Pending() > 0) queue.Drain();
  state.counters["completed"] = completed;
}
BENCHMARK(BM_StashStoreSaveAsyncAppSettings)->Unit(benchmark::kMicrosecond);

}  // namespace
