#pragma once
// The application's connectivity state, as AppManager polls it.

#include <cstdint>

namespace Enumerations {

enum class AppState : std::int32_t { OFFLINE = 0, ONLINE = 1 };

}  // namespace Enumerations
