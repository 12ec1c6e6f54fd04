#pragma once
// `--bench-level NAME`: the stored level number that makes the game start in
// the campaign level NAME, read from the game scene's level lists
// (the campaign's levels in order, then the looped ones).

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

namespace app {

// The level number, or a message naming the levels there are.
std::variant<std::int32_t, std::string> BenchLevelNumber(const std::string& contentDir,
                                                         std::string_view sceneName,
                                                         std::string_view levelName);

}  // namespace app
