#pragma once
// Standard Base64 (RFC 4648 alphabet with '+' and '/', '=' padding, no line
// breaks), the form a settings store takes inside the preference store.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Persistence {

class Base64 {
 public:
  static std::string Encode(std::span<const std::uint8_t> bytes);

  // Accepts only canonical text, exactly as Encode writes it: a multiple of
  // four characters from the alphabet, padding only at the end, unused bits
  // zero, no white space. Anything else is nullopt. Empty text decodes to no
  // bytes.
  static std::optional<std::vector<std::uint8_t>> Decode(std::string_view text);
};

}  // namespace Persistence
