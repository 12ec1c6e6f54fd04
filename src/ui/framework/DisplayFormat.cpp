/*
 * Builds screen text from numbers by hand or through fmt, so the output doesn't follow the
 * device's locale. Pattern scans its input once, left to right, and hands grouped holes to Number.
 * The one-argument Countdown splits its seconds and passes the parts to the three-part overload,
 * which does the formatting.
 */
#include "ui/framework/DisplayFormat.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <iterator>
#include <limits>

namespace Utilities {

std::string DisplayFormat::Number(std::int64_t value) {
  // Digits of the magnitude, unsigned so that the lowest value has one.
  std::uint64_t magnitude =
      value < 0 ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
  const std::string digits = fmt::format("{}", magnitude);
  std::string out = value < 0 ? "-" : "";
  for (std::size_t i = 0; i < digits.size(); ++i) {
    // A comma goes in when the digits left are a multiple of three: 1500 gets one at i = 1, with
    // three left. The i > 0 test keeps 150 from becoming ",150".
    if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
    out += digits[i];
  }
  return out;
}

std::string DisplayFormat::Pattern(std::string_view pattern, std::int64_t value) {
  std::string out;
  std::size_t i = 0;
  while (i < pattern.size()) {
    // compare clamps its length at the end of the pattern, so a cut-off hole such as "{0" is
    // simply copied.
    if (pattern.compare(i, 3, "{0}") == 0) {
      out += fmt::format("{}", value);
      i += 3;
    } else if (pattern.compare(i, 6, "{0:n0}") == 0) {
      out += Number(value);
      i += 6;
    } else if (pattern.compare(i, 4, "{0:D") == 0 && i + 5 < pattern.size() &&
               pattern[i + 4] >= '0' && pattern[i + 4] <= '9' && pattern[i + 5] == '}') {
      const int width = pattern[i + 4] - '0';
      const std::uint64_t magnitude =
          value < 0 ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
      // The sign is written apart from the padding, so the width counts digits only: -7 through
      // "{0:D3}" gives "-007".
      if (value < 0) out += '-';
      fmt::format_to(std::back_inserter(out), "{:0{}}", magnitude, width);
      i += 6;
    } else {
      out += pattern[i++];
    }
  }
  return out;
}

std::string DisplayFormat::Countdown(double seconds) {
  // The negated test also catches NaN, which fails every comparison.
  if (!(seconds > 0)) return Countdown(0, 0, 0);
  // Capping before the cast keeps infinity and huge values within the integer's range.
  const double capped =
      std::min(seconds, static_cast<double>(std::numeric_limits<std::int32_t>::max()));
  const auto whole = static_cast<std::int64_t>(capped);
  // For 3725 seconds, 3725 / 60 is 62 minutes, and 62 % 60 leaves 2 beside the 1 hour.
  return Countdown(whole / 3600, whole / 60 % 60, whole % 60);
}

std::string DisplayFormat::Countdown(std::int64_t hours, std::int64_t minutes,
                                     std::int64_t seconds) {
  if (hours < 0 || minutes < 0 || seconds < 0) return "00:00:00";
  return fmt::format("{:02}:{:02}:{:02}", hours, minutes, seconds);
}

std::string DisplayFormat::FloatText(float value) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
  // Seven significant digits, trailing zeros trimmed: a difference of two
  // stats (2.0 - 1.9) reads "0.1", not the float's exact 0.100000024.
  char buffer[64];
  auto [end, error] =
      std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 7);
  if (error != std::errc()) return "0";
  std::string text(buffer, end);
  // The exponent is set aside so that trimming can't eat its zeros, as in "1e+10".
  const std::size_t exponent = text.find('e');
  std::string mantissa = text.substr(0, exponent);
  // Without a decimal point the zeros carry value: trimming 1500 would leave 15.
  if (mantissa.find('.') != std::string::npos) {
    mantissa.erase(mantissa.find_last_not_of('0') + 1);
    if (mantissa.back() == '.') mantissa.pop_back();
  }
  if (mantissa == "-0") mantissa = "0";
  return exponent == std::string::npos ? mantissa : mantissa + text.substr(exponent);
}

}  // namespace Utilities
