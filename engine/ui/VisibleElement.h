#pragma once
// What a headless test or the autoplay bot sees of one interface element:
// CanvasSystem::VisibleElements lists every element that shows on screen (in
// draw order), with its text and what it is. A plain value; `rect` reads as
// empty once the element is destroyed.

#include <string>

#include "engine/core/Handle.h"
#include "engine/math/Rect.h"

namespace engine::ui {

class UiRect;

struct VisibleElement {
  Ref<UiRect> rect;
  std::string name;     // the object's name
  std::string path;     // from the root canvas's object: "Canvas/Popup/Ok"
  Rect screenRect;      // the visible part, in screen pixels
  std::string text;     // its Text's string, else empty
  std::string picture;  // its Image's picture, else empty
  float alpha = 1.0f;
  bool isButton = false;
  bool isSlider = false;
  bool interactable = false;  // a Selectable that a touch would operate now
};

}  // namespace engine::ui
