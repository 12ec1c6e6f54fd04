/*
 * Holds the preferences in one ordered map from key to a variant of integer, float and text. A
 * write replaces the whole entry, so the type of the last write decides which getter can read it.
 * Nothing here can fail to store, so plain writes and deletes answer true.
 */
#include "engine/prefs/MemoryPreferenceStore.h"

#include <utility>

namespace engine {

bool MemoryPreferenceStore::WriteTogether(const std::function<bool()>& writes) {
  // The writes land directly in values_, so undoing them takes a full copy made beforehand. If
  // "coins" is 5 and the callback sets 9 then answers false, it reads 5 again, and keys it added
  // are gone.
  auto before = values_;
  if (writes()) return true;
  values_ = std::move(before);
  return false;
}

bool MemoryPreferenceStore::SetInt(std::string_view key, std::int32_t value) {
  values_.insert_or_assign(std::string(key), Value(value));
  return true;
}

bool MemoryPreferenceStore::SetFloat(std::string_view key, float value) {
  values_.insert_or_assign(std::string(key), Value(value));
  return true;
}

bool MemoryPreferenceStore::SetString(std::string_view key, std::string_view value) {
  values_.insert_or_assign(std::string(key), Value(std::string(value)));
  return true;
}

std::int32_t MemoryPreferenceStore::GetInt(std::string_view key, std::int32_t defaultValue) const {
  auto it = values_.find(key);
  if (it == values_.end()) return defaultValue;
  // get_if answers null for another type, where std::get would throw: after SetFloat("volume",
  // 1.0f), GetInt("volume", 7) gives 7.
  const auto* value = std::get_if<std::int32_t>(&it->second);
  return value != nullptr ? *value : defaultValue;
}

float MemoryPreferenceStore::GetFloat(std::string_view key, float defaultValue) const {
  auto it = values_.find(key);
  if (it == values_.end()) return defaultValue;
  const auto* value = std::get_if<float>(&it->second);
  return value != nullptr ? *value : defaultValue;
}

std::string MemoryPreferenceStore::GetString(std::string_view key,
                                             std::string_view defaultValue) const {
  auto it = values_.find(key);
  if (it == values_.end()) return std::string(defaultValue);
  const auto* value = std::get_if<std::string>(&it->second);
  return value != nullptr ? *value : std::string(defaultValue);
}

bool MemoryPreferenceStore::HasKey(std::string_view key) const {
  return values_.find(key) != values_.end();
}

// Deleting a missing key also counts as success.
bool MemoryPreferenceStore::DeleteKey(std::string_view key) {
  auto it = values_.find(key);
  if (it != values_.end()) values_.erase(it);
  return true;
}

bool MemoryPreferenceStore::DeleteAll() {
  values_.clear();
  return true;
}

}  // namespace engine
