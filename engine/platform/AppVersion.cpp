/*
 * Returns the version text the build passes in through the SNIPER_VERSION macro.
 */
#include "engine/platform/AppVersion.h"

#ifndef SNIPER_VERSION
#error "SNIPER_VERSION must be defined by the build (the project version)"
#endif

namespace engine {

std::string_view AppVersion::Text() {
  return SNIPER_VERSION;
}

}  // namespace engine
