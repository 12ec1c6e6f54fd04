#pragma once
// Turns SDL's window events into InputEvents for the Input service: the left
// mouse button and fingers become touches (the mouse is touch 0; fingers take
// the lowest free touch ids from 0), key presses become key events (repeats
// dropped), and losing the window's focus becomes FocusLost. The mouse
// events SDL makes up from fingers are skipped, so a finger is one touch.
//
// Positions: SDL's window coordinates flipped to a bottom-left origin, i.e.
// (x, height - y); fingers from SDL's 0..1 range scaled by the window size.
// The window's size changes are followed from SDL's own size events.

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
  // The window's size in window coordinates (those of SDL's mouse events).
  void SetWindowSize(int width, int height);

  // Appends what `event` means to `out` (nothing for events of other kinds).
  void Translate(const SDL_Event& event, std::vector<InputEvent>& out);

  // The key for an SDL key code (SDL_Keycode), or Key::None.
  static Key KeyFromSdl(std::int32_t keycode);

 private:
  int TouchIdFor(std::int64_t fingerId, bool allocate);

  int width_ = 1;
  int height_ = 1;
  std::array<std::int64_t, Input::kMaxTouches> fingers_{};
  std::array<bool, Input::kMaxTouches> fingerUsed_{};
};

}  // namespace engine
