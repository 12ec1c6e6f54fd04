#pragma once
// Opens a web address outside the game (a store page, the privacy policy).
// Only http and https addresses are opened; anything else is refused with a
// log line. Main thread only.

#include <string_view>

namespace engine {

class IUrlOpener {
 public:
  virtual ~IUrlOpener() = default;

  // True when the address was handed on to be opened; false, after a log
  // line, when it was refused or could not be handed on. Never blocks on the
  // program that opens it.
  virtual bool Open(std::string_view url) = 0;
};

}  // namespace engine
