#pragma once
// UTF-8 checks for the texts a store keeps. Texts travel as UTF-8 in the
// stored format; ill-formed bytes become U+FFFD the way the reference runtime
// decodes them (one replacement per maximal ill-formed subpart), so a text
// reads back the same in both.

#include <string>
#include <string_view>

namespace Persistence {

class Utf8 {
 public:
  static bool IsValid(std::string_view text);

  // `text` with every ill-formed sequence replaced by U+FFFD; well-formed
  // text comes back unchanged.
  static std::string Sanitize(std::string_view text);
};

}  // namespace Persistence
