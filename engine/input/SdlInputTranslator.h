#pragma once
// Turns SDL's window events into InputEvents for the Input service: the left
// mouse button and fingers become touches (the mouse is touch 0; fingers take
// the lowest free touch ids from 0), key presses become key events (repeats
// dropped), and losing the window's focus becomes FocusLost. The mouse
// events SDL makes up from fingers are skipped, so a finger is one touch.
//
// Positions: drawable pixels (what the renderer and the interface use) with
// the origin at the bottom left. SDL's window coordinates are scaled to the
// drawable size of the event's window (they differ on high-density
// displays) and flipped; fingers' 0..1 range is scaled by the drawable size.
// When SDL does not know the event's window, the size set here (or taken
// from SDL's size events) is used, at one pixel per window coordinate.

#include "engine/input/Input.h"
#include "engine/input/InputEvent.h"
#include "engine/input/Key.h"

#include <array>
#include <cstdint>
#include <vector>

union SDL_Event;

namespace engine {

class SdlInputTranslator {
 public:
  // The size to use when SDL does not know the event's window.
  void SetWindowSize(int width, int height);

  // Appends what `event` means to `out` (nothing for events of other kinds).
  void Translate(const SDL_Event& event, std::vector<InputEvent>& out);

  // The key for an SDL key code (SDL_Keycode), or Key::None.
  static Key KeyFromSdl(std::int32_t keycode);

 private:
  struct Scale {
    float width, height;  // drawable size
    float perX, perY;     // drawable pixels per window coordinate
  };
  Scale ScaleFor(std::uint32_t windowId) const;
  int TouchIdFor(std::int64_t fingerId, bool allocate);

  int width_ = 1;
  int height_ = 1;
  std::array<std::int64_t, Input::kMaxTouches> fingers_{};
  std::array<bool, Input::kMaxTouches> fingerUsed_{};
};

}  // namespace engine
