/*
 * Appends at most one InputEvent for each SDL event. Translate switches on the event type, and
 * positions go through ScaleFor to become drawable pixels with y pointing up. Two things persist
 * between calls: the fallback window size and a table of finger slots whose index is the touch id.
 * Only a finger's down event claims a slot, so its motion and up events mean something only after
 * that down; the up, or a loss of focus, releases the slot.
 */
#include "engine/input/SdlInputTranslator.h"

#include <SDL.h>

namespace engine {

// Zero and negative sizes become 1, so the fallback scale never has an empty width or height.
void SdlInputTranslator::SetWindowSize(int width, int height) {
  width_ = width > 0 ? width : 1;
  height_ = height > 0 ? height : 1;
}

// Looks for the finger's existing slot first, so a second down from a finger already held keeps
// its id. Otherwise the lowest free slot is claimed: with fingers in slots 0 and 1, lifting the
// first frees 0 and the next finger down gets 0.
int SdlInputTranslator::TouchIdFor(std::int64_t fingerId, bool allocate) {
  for (std::size_t i = 0; i < fingers_.size(); ++i) {
    if (fingerUsed_[i] && fingers_[i] == fingerId) return static_cast<int>(i);
  }
  if (!allocate) return -1;
  for (std::size_t i = 0; i < fingers_.size(); ++i) {
    if (!fingerUsed_[i]) {
      fingerUsed_[i] = true;
      fingers_[i] = fingerId;
      return static_cast<int>(i);
    }
  }
  return -1;  // more fingers than touches: ignored
}

SdlInputTranslator::Scale SdlInputTranslator::ScaleFor(std::uint32_t windowId) const {
  // Window coordinates to drawable pixels (they differ on high-density
  // displays), from the window itself when SDL knows it.
  Scale scale{static_cast<float>(width_), static_cast<float>(height_), 1, 1};
  if (SDL_Window* window = SDL_GetWindowFromID(windowId)) {
    int w = 0, h = 0, dw = 0, dh = 0;
    SDL_GetWindowSize(window, &w, &h);
    SDL_GL_GetDrawableSize(window, &dw, &dh);
    // A zero size would divide by zero below or collapse positions, so the fallback stays in use
    // then.
    if (w > 0 && h > 0 && dw > 0 && dh > 0) {
      scale = {static_cast<float>(dw), static_cast<float>(dh), static_cast<float>(dw) / w,
               static_cast<float>(dh) / h};
    }
  }
  return scale;
}

void SdlInputTranslator::Translate(const SDL_Event& event, std::vector<InputEvent>& out) {
  auto windowPoint = [this](std::uint32_t windowId, int x, int y) {
    const Scale s = ScaleFor(windowId);
    // SDL counts y downwards from the top, hence the subtraction. For an 800x600 window with a
    // 1600x1200 drawable, (100, 50) becomes (200, 1200 - 100) = (200, 1100).
    return Vec2{static_cast<float>(x) * s.perX, s.height - static_cast<float>(y) * s.perY};
  };
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) return;
      {
        const Vec2 p = windowPoint(event.button.windowID, event.button.x, event.button.y);
        out.push_back(event.type == SDL_MOUSEBUTTONDOWN ? InputEvent::TouchDown(p)
                                                        : InputEvent::TouchUp(p));
      }
      return;
    case SDL_MOUSEMOTION: {
      if (event.motion.which == SDL_TOUCH_MOUSEID) return;
      const Vec2 p = windowPoint(event.motion.windowID, event.motion.x, event.motion.y);
      // Motion with the left button held continues the touch; without it, it is plain hovering.
      out.push_back((event.motion.state & SDL_BUTTON_LMASK) != 0 ? InputEvent::TouchMove(p)
                                                                 : InputEvent::MouseMove(p));
      return;
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      const int id = TouchIdFor(event.tfinger.fingerId, event.type == SDL_FINGERDOWN);
      // Covers a finger down when every slot is taken, and motion or up from a finger that holds
      // no slot.
      if (id < 0) return;
      const Scale s = ScaleFor(event.tfinger.windowID);
      // Finger coordinates are fractions of the window, so perX and perY play no part: (0.25,
      // 0.25) on a 1600x1200 drawable gives (400, 900).
      const Vec2 p{event.tfinger.x * s.width, (1.0f - event.tfinger.y) * s.height};
      if (event.type == SDL_FINGERDOWN) {
        out.push_back(InputEvent::TouchDown(p, id));
      } else if (event.type == SDL_FINGERMOTION) {
        out.push_back(InputEvent::TouchMove(p, id));
      } else {
        out.push_back(InputEvent::TouchUp(p, id));
        // Released only after the up event has been given its id; the next finger down may reuse
        // it.
        fingerUsed_[static_cast<std::size_t>(id)] = false;
      }
      return;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      if (event.key.repeat != 0) return;
      const Key key = KeyFromSdl(event.key.keysym.sym);
      if (key == Key::None) return;
      out.push_back(event.type == SDL_KEYDOWN ? InputEvent::KeyDown(key) : InputEvent::KeyUp(key));
      return;
    }
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
        out.push_back(InputEvent::FocusLost());
        // Fingers still down lose their ids here, so their later motion and up events are dropped
        // until a new down.
        fingerUsed_.fill(false);
      } else if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
        SetWindowSize(event.window.data1, event.window.data2);
      }
      return;
    default:
      return;
  }
}

// The letter, digit and function key ranges are mapped by offset, which needs Key to list each
// range consecutively in SDL's order. For example, SDLK_c is SDLK_a + 2 and gives Key::A + 2.
Key SdlInputTranslator::KeyFromSdl(std::int32_t keycode) {
  if (keycode >= SDLK_a && keycode <= SDLK_z) {
    return static_cast<Key>(static_cast<int>(Key::A) + (keycode - SDLK_a));
  }
  if (keycode >= SDLK_0 && keycode <= SDLK_9) {
    return static_cast<Key>(static_cast<int>(Key::Alpha0) + (keycode - SDLK_0));
  }
  if (keycode >= SDLK_F1 && keycode <= SDLK_F12) {
    return static_cast<Key>(static_cast<int>(Key::F1) + (keycode - SDLK_F1));
  }
  switch (keycode) {
    case SDLK_SPACE:
      return Key::Space;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      return Key::Enter;
    case SDLK_ESCAPE:
      return Key::Escape;
    case SDLK_BACKSPACE:
      return Key::Backspace;
    case SDLK_TAB:
      return Key::Tab;
    case SDLK_LSHIFT:
      return Key::LeftShift;
    case SDLK_RSHIFT:
      return Key::RightShift;
    case SDLK_LCTRL:
      return Key::LeftControl;
    case SDLK_RCTRL:
      return Key::RightControl;
    case SDLK_LALT:
      return Key::LeftAlt;
    case SDLK_RALT:
      return Key::RightAlt;
    case SDLK_UP:
      return Key::Up;
    case SDLK_DOWN:
      return Key::Down;
    case SDLK_LEFT:
      return Key::Left;
    case SDLK_RIGHT:
      return Key::Right;
    default:
      return Key::None;
  }
}

}  // namespace engine
