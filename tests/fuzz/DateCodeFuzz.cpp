// Stored date codes ("FirstPlayDate", "LastPlayDate"): any text parses to a
// date-time in range or to nothing; one that parses is written back to a
// text that parses to the same date-time, and its calendar form rebuilds it.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "FuzzSupport.h"
#include "persistence/DateTimeCode.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // The first two bytes pick the time zone offset, within ±14 hours.
  if (size < 2) return 0;
  std::int16_t raw = 0;
  std::memcpy(&raw, data, 2);
  const std::int32_t offset = raw % (14 * 60 + 1);
  const std::string_view text(reinterpret_cast<const char*>(data + 2), size - 2);
  const auto code = Models::DateTimeCode::Parse(text, offset);
  if (!code) return 0;
  FUZZ_CHECK(code->Ticks() >= 0 && code->Ticks() <= Models::DateTimeCode::kMaxTicks);
  const auto again = Models::DateTimeCode::Parse(code->ToText(offset), offset);
  FUZZ_CHECK(again && *again == *code);
  // The calendar form keeps microseconds: rebuilt, it differs by under one.
  const auto civil = Models::DateTimeCode::FromCivil(code->ToCivil(), code->GetKind());
  FUZZ_CHECK(civil && code->Ticks() - civil->Ticks() >= 0 &&
             code->Ticks() - civil->Ticks() < Models::DateTimeCode::kTicksPerMicrosecond);
  return 0;
}
