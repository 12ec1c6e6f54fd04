#pragma once
// A memory store whose writes fail as a full or read-only disk's would: the
// `failing`-th write (counted from 1; for the one-step writes, WriteTogether,
// of a purchase or a loot box), and every write of a key in `failingKeys`
// (all of them when it holds "*").

#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <string_view>

#include "engine/prefs/MemoryPreferenceStore.h"

namespace TestStores {

class FailingStore final : public engine::IPreferenceStore {
 public:
  bool SetInt(std::string_view key, std::int32_t value) override {
    return Pass(key) && inner.SetInt(key, value);
  }
  bool SetFloat(std::string_view key, float value) override {
    return Pass(key) && inner.SetFloat(key, value);
  }
  bool SetString(std::string_view key, std::string_view value) override {
    return Pass(key) && inner.SetString(key, value);
  }
  std::int32_t GetInt(std::string_view key, std::int32_t d) const override {
    return inner.GetInt(key, d);
  }
  float GetFloat(std::string_view key, float d) const override { return inner.GetFloat(key, d); }
  std::string GetString(std::string_view key, std::string_view d) const override {
    return inner.GetString(key, d);
  }
  bool HasKey(std::string_view key) const override { return inner.HasKey(key); }
  bool DeleteKey(std::string_view key) override { return inner.DeleteKey(key); }
  bool DeleteAll() override { return inner.DeleteAll(); }
  bool WriteTogether(const std::function<bool()>& writes) override {
    return inner.WriteTogether(writes);
  }
  bool Flush() override { return true; }

  engine::MemoryPreferenceStore inner;
  int writes = 0;
  int failing = 0;  // 0: none fails by its count
  std::set<std::string, std::less<>> failingKeys;

 private:
  bool Pass(std::string_view key) {
    return ++writes != failing && !failingKeys.contains("*") && !failingKeys.contains(key);
  }
};

}  // namespace TestStores
