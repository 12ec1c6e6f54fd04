#pragma once
// A preference store that lives in memory only: for tests and for a headless
// run that must leave nothing behind. Same reading rules as the file store.

#include <map>
#include <string>
#include <variant>

#include "engine/prefs/IPreferenceStore.h"

namespace engine {

class MemoryPreferenceStore final : public IPreferenceStore {
 public:
  bool SetInt(std::string_view key, std::int32_t value) override;
  bool SetFloat(std::string_view key, float value) override;
  bool SetString(std::string_view key, std::string_view value) override;

  std::int32_t GetInt(std::string_view key, std::int32_t defaultValue = 0) const override;
  float GetFloat(std::string_view key, float defaultValue = 0.0f) const override;
  std::string GetString(std::string_view key, std::string_view defaultValue = {}) const override;

  bool HasKey(std::string_view key) const override;
  bool DeleteKey(std::string_view key) override;
  bool DeleteAll() override;
  bool WriteTogether(const std::function<bool()>& writes) override;
  bool Flush() override { return true; }

 private:
  using Value = std::variant<std::int32_t, float, std::string>;
  std::map<std::string, Value, std::less<>> values_;
};

}  // namespace engine
