#pragma once
// A memory store whose `failing`-th write (counted from 1) fails: for the
// one-step writes (WriteTogether) of a purchase or a loot box.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "engine/prefs/MemoryPreferenceStore.h"

namespace TestStores {

class FailingStore final : public engine::IPreferenceStore {
 public:
  bool SetInt(std::string_view key, std::int32_t value) override {
    return Pass() && inner.SetInt(key, value);
  }
  bool SetFloat(std::string_view key, float value) override {
    return Pass() && inner.SetFloat(key, value);
  }
  bool SetString(std::string_view key, std::string_view value) override {
    return Pass() && inner.SetString(key, value);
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
  int failing = 0;  // 0: none fails

 private:
  bool Pass() { return ++writes != failing; }
};

}  // namespace TestStores
