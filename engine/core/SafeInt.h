#pragma once
// Saturating 32-bit arithmetic for values that come from outside the program
// (stored numbers, content, remote settings): results clamp at the 32-bit
// limits instead of overflowing. All game code that adds to such a value
// (coins, counters, levels) goes through these.

#include <charconv>
#include <cstdint>
#include <limits>
#include <optional>
#include <string_view>

namespace engine {

inline constexpr std::int32_t kInt32Max = std::numeric_limits<std::int32_t>::max();
inline constexpr std::int32_t kInt32Min = std::numeric_limits<std::int32_t>::min();

constexpr std::int32_t ClampToInt32(std::int64_t v) {
  return v > kInt32Max ? kInt32Max : v < kInt32Min ? kInt32Min : static_cast<std::int32_t>(v);
}
constexpr std::int32_t SaturatingAdd(std::int32_t a, std::int32_t b) {
  return ClampToInt32(std::int64_t{a} + b);
}
constexpr std::int32_t SaturatingSub(std::int32_t a, std::int32_t b) {
  return ClampToInt32(std::int64_t{a} - b);
}
constexpr std::int32_t SaturatingMul(std::int32_t a, std::int32_t b) {
  return ClampToInt32(std::int64_t{a} * b);
}
constexpr std::int32_t SaturatingNeg(std::int32_t a) { return ClampToInt32(-std::int64_t{a}); }

// Parses a whole decimal text ("-12", "+7"), saturating at the limits;
// nullopt for anything that is not an integer.
inline std::optional<std::int32_t> ParseInt32Saturating(std::string_view text) {
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  if (text.empty()) return std::nullopt;
  bool negative = text.front() == '-';
  std::string_view digits = negative ? text.substr(1) : text;
  if (digits.empty()) return std::nullopt;
  std::int64_t value = 0;
  for (char c : digits) {
    if (c < '0' || c > '9') return std::nullopt;
    if (value <= std::int64_t{kInt32Max} + 1) value = value * 10 + (c - '0');
  }
  return ClampToInt32(negative ? -value : value);
}

}  // namespace engine
