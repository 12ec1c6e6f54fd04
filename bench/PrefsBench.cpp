// Preference-store throughput on a file in the temporary folder: each write
// is its own committed transaction, as the game makes them, and stores a new
// value; reads go through the cached select.

#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

#include "engine/log/Log.h"
#include "engine/prefs/PreferenceStore.h"

namespace {

constexpr int kKeyCount = 256;

// A store in a fresh temporary file, removed (with its log) afterwards.
class TempStore {
 public:
  TempStore() {
    path_ = std::filesystem::temp_directory_path() /
            fmt::format("sniper-prefs-bench-{}-{}.db", getpid(), counter_++);
    store_ = engine::PreferenceStore::Open(path_);
    for (int i = 0; i < kKeyCount; ++i) keys_.push_back(fmt::format("Key{}", i));
  }
  ~TempStore() {
    store_.reset();
    std::error_code ec;
    for (const char* suffix : {"", "-wal", "-shm"}) {
      std::filesystem::remove(path_.string() + suffix, ec);
    }
  }
  engine::PreferenceStore* get() const { return store_.get(); }
  const std::string& Key(std::int64_t i) const {
    return keys_[static_cast<std::size_t>(i % kKeyCount)];
  }

 private:
  static inline int counter_ = 0;
  std::filesystem::path path_;
  std::unique_ptr<engine::PreferenceStore> store_;
  std::vector<std::string> keys_;
};

void BM_PrefsSetInt(benchmark::State& state) {
  TempStore store;
  if (store.get() == nullptr) return state.SkipWithError("cannot open the store");
  std::int64_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(store.get()->SetInt(store.Key(i), static_cast<std::int32_t>(i)));
    ++i;
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_PrefsSetInt)->UseRealTime();

void BM_PrefsSetString(benchmark::State& state) {
  TempStore store;
  if (store.get() == nullptr) return state.SkipWithError("cannot open the store");
  std::int64_t i = 0;
  for (auto _ : state) {
    // A 64-character value that changes every time: SQLite skips writing a
    // row whose bytes are unchanged, which would flatter the figure.
    const std::string value = fmt::format("{:064}", i);
    benchmark::DoNotOptimize(store.get()->SetString(store.Key(i++), value));
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_PrefsSetString)->UseRealTime();

void BM_PrefsGetInt(benchmark::State& state) {
  TempStore store;
  if (store.get() == nullptr) return state.SkipWithError("cannot open the store");
  for (int i = 0; i < kKeyCount; ++i) store.get()->SetInt(store.Key(i), i);
  std::int64_t i = 0;
  for (auto _ : state) benchmark::DoNotOptimize(store.get()->GetInt(store.Key(i++), -1));
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_PrefsGetInt)->UseRealTime();

void BM_PrefsGetString(benchmark::State& state) {
  TempStore store;
  if (store.get() == nullptr) return state.SkipWithError("cannot open the store");
  for (int i = 0; i < kKeyCount; ++i) store.get()->SetString(store.Key(i), std::string(64, 'v'));
  std::int64_t i = 0;
  for (auto _ : state) benchmark::DoNotOptimize(store.get()->GetString(store.Key(i++)));
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_PrefsGetString)->UseRealTime();

}  // namespace
