#pragma once
// The one place that turns numbers into what the screens show. One fixed
// culture for every screen: group separator ",", decimal point ".", so
// "1,500" on every device.
//
//   Number(1500)              "1,500"      the "{0:n0}" form (no decimals)
//   Pattern("+ {0:n0}", 1500) "+ 1,500"    one integer into a pattern with
//                                          "{0}", "{0:n0}" or "{0:Dn}" holes
//   Countdown(3725.4)         "01:02:05"   "{0:D2}:{1:D2}:{2:D2}" of hours,
//                                          minutes, seconds; whole seconds
//                                          cut, never negative ("00:00:00"),
//                                          hours as many as there are
//   FloatText(2.5f)           "2.5"        a float to seven significant
//                                          digits, trailing zeros trimmed
//                                          (the shop's stats)

#include <cstdint>
#include <string>
#include <string_view>

namespace Utilities {

class DisplayFormat {
 public:
  DisplayFormat() = delete;

  static std::string Number(std::int64_t value);
  // Unknown holes are copied as they are.
  static std::string Pattern(std::string_view pattern, std::int64_t value);
  static std::string Countdown(double seconds);
  static std::string Countdown(std::int64_t hours, std::int64_t minutes, std::int64_t seconds);
  static std::string FloatText(float value);
};

}  // namespace Utilities
