#include "startup/SceneNames.h"

namespace ProjectConstants {

std::string_view SceneNames::GetSceneName(int scene) {
  // Scene 0 is the start-up scene, which nothing asks for by number.
  if (scene < 1 || scene >= static_cast<int>(ScenesNameArray.size())) return INVALID_SCENE;
  return ScenesNameArray[static_cast<std::size_t>(scene)];
}

}  // namespace ProjectConstants
