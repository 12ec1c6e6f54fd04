#pragma once
// The key-value preference store the game keeps its player data in: 32-bit
// integers, floats and texts under text keys.
//
// Every write is stored when the call returns, so a process that dies right
// after a write keeps it. A key holds one value of one type; reading it as
// another type gives the default, as does reading a missing key. Booleans
// are kept as integers (true exactly when 1) by the callers.
//
// Use from one thread (the main thread); implementations are not locked.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace engine {

class IPreferenceStore {
 public:
  virtual ~IPreferenceStore() = default;

  // Writes return false, after logging why, when the value could not be stored.
  virtual bool SetInt(std::string_view key, std::int32_t value) = 0;
  virtual bool SetFloat(std::string_view key, float value) = 0;
  virtual bool SetString(std::string_view key, std::string_view value) = 0;

  // The stored value, or `defaultValue` when the key is missing or holds
  // another type.
  virtual std::int32_t GetInt(std::string_view key, std::int32_t defaultValue = 0) const = 0;
  virtual float GetFloat(std::string_view key, float defaultValue = 0.0f) const = 0;
  virtual std::string GetString(std::string_view key, std::string_view defaultValue = {}) const = 0;

  // True when the key holds a value of any type.
  virtual bool HasKey(std::string_view key) const = 0;
  virtual bool DeleteKey(std::string_view key) = 0;
  virtual bool DeleteAll() = 0;

  // Runs `writes` (which writes through this store and answers whether all
  // of them were stored) as one step: when it answers true every write is
  // kept; when it answers false, or the step cannot be committed, every write
  // it made is undone and WriteTogether answers false. Not nested.
  virtual bool WriteTogether(const std::function<bool()>& writes) = 0;

  // Writes are already safe against the process dying; Flush also makes
  // them safe against the machine losing power.
  virtual bool Flush() = 0;
};

}  // namespace engine
