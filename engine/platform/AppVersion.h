#pragma once
// The version text of this build ("MAJOR.MINOR.PATCH"), taken from the
// project version when the engine is compiled. The start-up compares it with
// the latest known version; web requests send it in their user agent.

#include <string_view>

namespace engine {

class AppVersion {
 public:
  static std::string_view Text();
};

}  // namespace engine
