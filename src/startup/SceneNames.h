#pragma once
// The names of the game's scenes. The start-up scene is "Init"; the game
// scene the start-up enters is named directly (kGameScene), while the
// numbered names serve the scene numbers the game's code passes around.

#include <array>
#include <cstdint>
#include <string_view>

namespace ProjectConstants {

enum class Scenes : std::int32_t { Init = 0, Game = 1, END = 2 };
enum class SceneIDs : std::int32_t { Init = 0, Game = 1 };

class SceneNames {
 public:
  static constexpr std::string_view INVALID_SCENE = "InvalidScene";
  static constexpr std::array<std::string_view, 2> ScenesNameArray = {"Init", "Game"};

  // The start-up scene's content file (scenes/Init.json) and the game scene
  // the start-up loads when every step has reported.
  static constexpr std::string_view kStartupScene = "Init";
  static constexpr std::string_view kGameScene = "GameZudEduvov";

  // ScenesNameArray[scene] for 1 <= scene < 2 ("Game"); "InvalidScene" for
  // anything else, Scenes::Init included.
  static std::string_view GetSceneName(int scene);
};

class ExtentionHelpers {
 public:
  static std::string_view GetName(Scenes scene) {
    return SceneNames::GetSceneName(static_cast<int>(scene));
  }
};

}  // namespace ProjectConstants
