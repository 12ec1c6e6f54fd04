#include "persistence/stash/Utf8.h"

#include <cstddef>
#include <cstdint>

namespace Persistence {
namespace {

// Length of the well-formed sequence at `i`, or 0 with `consumed` set to the
// length of the maximal ill-formed subpart (at least 1). Follows the table of
// well-formed byte sequences in the Unicode standard: no overlong forms, no
// surrogates, nothing above U+10FFFF.
std::size_t SequenceAt(std::string_view text, std::size_t i, std::size_t& consumed) {
  const auto byte = [&](std::size_t k) { return static_cast<std::uint8_t>(text[k]); };
  const std::uint8_t lead = byte(i);
  consumed = 1;
  if (lead < 0x80) return 1;
  std::size_t length = 0;
  std::uint8_t low = 0x80;
  std::uint8_t high = 0xbf;
  if (lead >= 0xc2 && lead <= 0xdf) {
    length = 2;
  } else if (lead >= 0xe0 && lead <= 0xef) {
    length = 3;
    if (lead == 0xe0) low = 0xa0;
    if (lead == 0xed) high = 0x9f;
  } else if (lead >= 0xf0 && lead <= 0xf4) {
    length = 4;
    if (lead == 0xf0) low = 0x90;
    if (lead == 0xf4) high = 0x8f;
  } else {
    return 0;
  }
  for (std::size_t k = 1; k < length; ++k) {
    if (i + k >= text.size()) return 0;
    const std::uint8_t c = byte(i + k);
    const std::uint8_t lo = k == 1 ? low : 0x80;
    const std::uint8_t hi = k == 1 ? high : 0xbf;
    if (c < lo || c > hi) return 0;
    consumed = k + 1;
  }
  return length;
}

}  // namespace

bool Utf8::IsValid(std::string_view text) {
  std::size_t consumed = 0;
  for (std::size_t i = 0; i < text.size();) {
    const std::size_t n = SequenceAt(text, i, consumed);
    if (n == 0) return false;
    i += n;
  }
  return true;
}

std::string Utf8::Sanitize(std::string_view text) {
  if (IsValid(text)) return std::string(text);
  std::string out;
  out.reserve(text.size() + 8);
  std::size_t consumed = 0;
  for (std::size_t i = 0; i < text.size();) {
    const std::size_t n = SequenceAt(text, i, consumed);
    if (n == 0) {
      out += "\xEF\xBF\xBD";
      i += consumed;
    } else {
      out.append(text.substr(i, n));
      i += n;
    }
  }
  return out;
}

}  // namespace Persistence
