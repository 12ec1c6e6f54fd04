/*
 * Feeds hand-built SDL events to the translator and checks the engine events it appends to a list.
 * Events it ignores append nothing, so the tests check the size of the list before they index into
 * it. The translator carries state from one call to the next: the window size, and which finger
 * holds which touch id.
 */
#include "engine/input/SdlInputTranslator.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <vector>

namespace engine {
namespace {

using Type = InputEvent::Type;

// SDL_Event is a union whose type field overlaps the start of every member struct, so setting
// e.type also sets e.button.type.
SDL_Event MouseButton(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
  SDL_Event e{};
  e.type = type;
  e.button.x = x;
  e.button.y = y;
  e.button.button = button;
  e.button.which = which;
  return e;
}

// Unlike the button number in a press event, state is a bit mask of the buttons held during the
// motion.
SDL_Event Motion(int x, int y, Uint32 state, Uint32 which = 0) {
  SDL_Event e{};
  e.type = SDL_MOUSEMOTION;
  e.motion.x = x;
  e.motion.y = y;
  e.motion.state = state;
  e.motion.which = which;
  return e;
}

// SDL gives finger positions as fractions of the window from 0 to 1, not in pixels.
SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.fingerId = id;
  e.tfinger.x = x;
  e.tfinger.y = y;
  return e;
}

SDL_Event KeyEvent(Uint32 type, SDL_Keycode key, Uint8 repeat = 0) {
  SDL_Event e{};
  e.type = type;
  e.key.keysym.sym = key;
  e.key.repeat = repeat;
  return e;
}

TEST(SdlInputTranslator, TheLeftMouseButtonIsTouchZeroWithTheOriginAtTheBottomLeft) {
  SdlInputTranslator t;
  t.SetWindowSize(800, 600);
  std::vector<InputEvent> out;
  t.Translate(MouseButton(SDL_MOUSEBUTTONDOWN, 10, 20), out);
  // Motion with the left button held is a touch move; the one below with no button held is only a
  // mouse move.
  t.Translate(Motion(30, 40, SDL_BUTTON_LMASK), out);
  t.Translate(MouseButton(SDL_MOUSEBUTTONUP, 30, 40), out);
  t.Translate(Motion(35, 45, 0), out);
  t.Translate(MouseButton(SDL_MOUSEBUTTONDOWN, 1, 1, SDL_BUTTON_RIGHT), out);  // not a touch
  // SDL marks mouse events it makes up from touches with this id; taking them too would count a
  // finger twice.
  t.Translate(MouseButton(SDL_MOUSEBUTTONDOWN, 1, 1, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID), out);
  ASSERT_EQ(out.size(), 4u);
  EXPECT_EQ(out[0].type, Type::TouchDown);
  EXPECT_EQ(out[0].touchId, 0);
  // SDL measures y from the top, so 20 in a window 600 high becomes 600 - 20 = 580.
  EXPECT_EQ(out[0].position, (Vec2{10, 580}));
  EXPECT_EQ(out[1].type, Type::TouchMove);
  EXPECT_EQ(out[1].position, (Vec2{30, 560}));
  EXPECT_EQ(out[2].type, Type::TouchUp);
  EXPECT_EQ(out[3].type, Type::MouseMove);
  EXPECT_EQ(out[3].position, (Vec2{35, 555}));
}

TEST(SdlInputTranslator, FingersTakeTheLowestFreeTouchIdAndAreScaledToTheWindow) {
  SdlInputTranslator t;
  t.SetWindowSize(1000, 500);
  std::vector<InputEvent> out;
  t.Translate(Finger(SDL_FINGERDOWN, 77, 0.5f, 0.25f), out);
  t.Translate(Finger(SDL_FINGERDOWN, 88, 0.1f, 0.1f), out);
  // Lifting finger 77 frees id 0 while 88 still holds 1, so finger 99 gets 0.
  t.Translate(Finger(SDL_FINGERUP, 77, 0.5f, 0.25f), out);
  t.Translate(Finger(SDL_FINGERDOWN, 99, 0.2f, 0.2f), out);       // reuses id 0
  t.Translate(Finger(SDL_FINGERMOTION, 12345, 0.2f, 0.2f), out);  // never went down
  ASSERT_EQ(out.size(), 4u);
  EXPECT_EQ(out[0].touchId, 0);
  // x is 0.5 * 1000 = 500, and y is 500 - 0.25 * 500 = 375.
  EXPECT_EQ(out[0].position, (Vec2{500, 375}));
  EXPECT_EQ(out[1].touchId, 1);
  EXPECT_EQ(out[2].type, Type::TouchUp);
  EXPECT_EQ(out[2].touchId, 0);
  EXPECT_EQ(out[3].touchId, 0);
}

TEST(SdlInputTranslator, KeysMapRepeatsAreDroppedAndFocusLossAndResizeAreFollowed) {
  struct Case {
    SDL_Keycode sdl;
    Key key;
  };
  // Letters, digits and function keys are sampled at the first and last of each run; a key with no
  // counterpart maps to None.
  const Case cases[] = {{SDLK_a, Key::A},         {SDLK_z, Key::Z},
                        {SDLK_0, Key::Alpha0},    {SDLK_9, Key::Alpha9},
                        {SDLK_F1, Key::F1},       {SDLK_F12, Key::F12},
                        {SDLK_SPACE, Key::Space}, {SDLK_RETURN, Key::Enter},
                        {SDLK_LEFT, Key::Left},   {SDLK_CAPSLOCK, Key::None}};
  for (const Case& c : cases) EXPECT_EQ(SdlInputTranslator::KeyFromSdl(c.sdl), c.key) << c.sdl;

  SdlInputTranslator t;
  std::vector<InputEvent> out;
  t.Translate(KeyEvent(SDL_KEYDOWN, SDLK_w), out);
  t.Translate(KeyEvent(SDL_KEYDOWN, SDLK_w, 1), out);
  t.Translate(KeyEvent(SDL_KEYUP, SDLK_w), out);
  t.Translate(KeyEvent(SDL_KEYDOWN, SDLK_CAPSLOCK), out);
  SDL_Event resize{};
  resize.type = SDL_WINDOWEVENT;
  resize.window.event = SDL_WINDOWEVENT_SIZE_CHANGED;
  resize.window.data1 = 640;
  resize.window.data2 = 480;
  // This must come before the mouse press below, which needs the new height; the resize itself
  // appends no event.
  t.Translate(resize, out);
  SDL_Event blur = resize;
  blur.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
  t.Translate(blur, out);
  t.Translate(MouseButton(SDL_MOUSEBUTTONDOWN, 0, 0), out);
  // The repeat, the unmapped Caps Lock and the resize add nothing, which leaves four of the seven
  // events.
  ASSERT_EQ(out.size(), 4u);
  EXPECT_EQ(out[0].type, Type::KeyDown);
  EXPECT_EQ(out[0].key, Key::W);
  EXPECT_EQ(out[1].type, Type::KeyUp);
  EXPECT_EQ(out[2].type, Type::FocusLost);
  EXPECT_EQ(out[3].position, (Vec2{0, 480})) << "flipped by the new height";
}

}  // namespace
}  // namespace engine
