#pragma once
// How a CanvasSystem starts: designer- and platform-set values with their
// defaults.

#include <string>

#include "engine/math/Vec2.h"

namespace engine::ui {

struct CanvasSettings {
  // The screen (or window) in pixels; headless runs keep the reference size.
  Vec2 screenSize{1920.0f, 1080.0f};
  // A folder whose .ttf files are loaded as fonts (named after the file);
  // empty loads none.
  std::string fontFolder;
  // Register the pictures made by code (see DefaultPictures.h).
  bool defaultPictures = true;
};

}  // namespace engine::ui
