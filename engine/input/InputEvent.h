#pragma once
// One raw input event: what the window's event translation and the scripted
// input push into the Input service. Positions are screen pixels with the
// origin at the bottom left; touch 0 is the mouse's left button (or the first
// finger down), so a mouse click and a tap are the same events.

#include "engine/input/Key.h"
#include "engine/math/Vec2.h"

namespace engine {

struct InputEvent {
  enum class Type {
    TouchDown,  // a finger (or the left mouse button) goes down at `position`
    TouchMove,  // a touch that is down moves to `position`
    TouchUp,    // a touch that is down lifts at `position`
    MouseMove,  // the mouse moves with no button down (the pointer only)
    KeyDown,
    KeyUp,
    FocusLost,  // the window lost focus: every touch lifts, every key is released
  };

  Type type = Type::MouseMove;
  int touchId = 0;
  Vec2 position;
  Key key = Key::None;

  static InputEvent TouchDown(Vec2 p, int id = 0) { return {Type::TouchDown, id, p, Key::None}; }
  static InputEvent TouchMove(Vec2 p, int id = 0) { return {Type::TouchMove, id, p, Key::None}; }
  static InputEvent TouchUp(Vec2 p, int id = 0) { return {Type::TouchUp, id, p, Key::None}; }
  static InputEvent MouseMove(Vec2 p) { return {Type::MouseMove, 0, p, Key::None}; }
  static InputEvent KeyDown(Key k) { return {Type::KeyDown, 0, {}, k}; }
  static InputEvent KeyUp(Key k) { return {Type::KeyUp, 0, {}, k}; }
  static InputEvent FocusLost() { return {Type::FocusLost, 0, {}, Key::None}; }
};

}  // namespace engine
