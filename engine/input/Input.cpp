/*
 * Turns queued raw events into touch, mouse, key and axis answers for two readers that look at
 * different rates. BeginFrame drains the queue into touch records and key states, and the getters
 * compare those with the flags kept for the current reader, so asking twice within one look gives
 * the same answer. MarkSeen ends a look: PhysicsStep calls it for per-step code and EndFrame for
 * per-frame code. Without those calls the same downs and ups would be reported again.
 */
#include "engine/input/Input.h"

#include "engine/core/World.h"
#include "engine/log/Log.h"

#include <algorithm>

namespace engine {

// --- Feeding -------------------------------------------------------------------

void Input::Push(const InputEvent& event) {
  queue_.push_back(event);
}

// Ended records stay in the list until both readers have seen them, so one id may occur several
// times. Apply ends the old touch before adding another, which leaves at most one live record per
// id.
Input::TouchRecord* Input::LiveTouch(int id) {
  for (TouchRecord& t : touches_) {
    if (t.id == id && !t.ended) return &t;
  }
  return nullptr;
}

void Input::Apply(const InputEvent& e) {
  using Type = InputEvent::Type;
  switch (e.type) {
    case Type::TouchDown: {
      // A second down without an up (a lost event) ends the first touch.
      if (TouchRecord* old = LiveTouch(e.touchId)) old->ended = true;
      // Only touches still down count towards the limit, so ended ones waiting for a physics step
      // cannot keep a new finger out.
      const auto live = std::count_if(touches_.begin(), touches_.end(),
                                      [](const TouchRecord& t) { return !t.ended; });
      if (static_cast<std::size_t>(live) >= kMaxTouches) return;
      TouchRecord t;
      t.id = e.touchId;
      t.position = e.position;
      // Both readers start from the down position, so movement applied in the same frame is not
      // lost: down at x 10 and moved to 14 reads as phase Began with a delta of 4.
      t.seenPosition = {e.position, e.position};
      touches_.push_back(t);
      if (e.touchId == 0) mousePosition_ = e.position;
      return;
    }
    case Type::TouchMove:
    case Type::TouchUp:
      if (TouchRecord* t = LiveTouch(e.touchId)) {
        t->position = e.position;
        if (e.type == Type::TouchUp) t->ended = true;
      }
      if (e.touchId == 0) mousePosition_ = e.position;
      return;
    case Type::MouseMove:
      mousePosition_ = e.position;
      return;
    case Type::KeyDown:
    case Type::KeyUp: {
      if (e.key == Key::None || e.key >= Key::Count) return;
      KeyState& k = keys_[static_cast<std::size_t>(e.key)];
      const bool down = e.type == Type::KeyDown;
      if (k.held == down) return;  // key repeat, or an up without a down
      k.held = down;
      (down ? k.downPending : k.upPending) = {true, true};
      return;
    }
    case Type::FocusLost:
      // Touches are flagged here, not erased, so each reader still gets the Ended phase at the
      // last known position.
      for (TouchRecord& t : touches_) t.ended = true;
      for (KeyState& k : keys_) {
        if (k.held) {
          k.held = false;
          k.upPending = {true, true};
        }
      }
      return;
  }
}

// --- Frame hooks -----------------------------------------------------------------

void Input::BeginFrame(World& world) {
  time_ = &world.GetTime();
  stepsThisFrame_ = 0;
  // Events pushed while these are applied (none should be) wait a frame.
  std::vector<InputEvent> events;
  events.swap(queue_);
  for (const InputEvent& e : events) Apply(e);
}

void Input::PhysicsStep(World& world, float step) {
  (void)world;
  (void)step;
  // EndFrame needs this count, because a step in this frame has already marked its own look.
  ++stepsThisFrame_;
  MarkSeen(kStep, false);
}

void Input::EndFrame(World& world) {
  MarkSeen(kFrame, false);
  // At time scale 0 no step runs: what the frame saw is not kept for later.
  if (stepsThisFrame_ == 0 && world.GetTime().TimeScale() <= 0) MarkSeen(kStep, true);
}

void Input::MarkSeen(Reader r, bool everything) {
  for (TouchRecord& t : touches_) {
    // Ended shows at the look after Began at the earliest, so that a touch
    // shorter than a look still goes through its phases in order.
    if (t.ended && (t.beganSeen[r] || everything)) t.endedSeen[r] = true;
    // Set after the test above, which must see the old value. For a tap that is down and up before
    // one look, the first MarkSeen sets only this flag and the next one sets endedSeen.
    t.beganSeen[r] = true;
    t.seenPosition[r] = t.position;
  }
  std::erase_if(touches_, [](const TouchRecord& t) {
    return t.ended && t.endedSeen[kFrame] && t.endedSeen[kStep];
  });
  for (KeyState& k : keys_) {
    // An up that shares a look with a pending down was hidden by GetKeyUp, so it is kept for the
    // next look. The test has to come before the down is cleared.
    if (!k.downPending[r] || everything) k.upPending[r] = false;
    k.downPending[r] = false;
  }
}

Input::Reader Input::CurrentReader() const {
  // Before the first BeginFrame there are no clocks, and callers count as per-frame code.
  return time_ != nullptr && time_->InPhysicsStep() ? kStep : kFrame;
}

// --- Touches ---------------------------------------------------------------------

int Input::TouchCount() const {
  const Reader r = CurrentReader();
  return static_cast<int>(std::count_if(touches_.begin(), touches_.end(),
                                        [&](const TouchRecord& t) { return Visible(t, r); }));
}

Touch Input::GetTouch(int index) const {
  const Reader r = CurrentReader();
  int i = 0;
  for (const TouchRecord& t : touches_) {
    if (!Visible(t, r)) continue;
    // The index counts only touches visible to this reader, so the same index can mean different
    // touches in a frame and in a step. A negative index matches none.
    if (i++ != index) continue;
    TouchPhase phase = TouchPhase::Stationary;
    // The order of these tests matters: a touch that has already moved or lifted still shows Began
    // first, and a lifted one shows Ended even if it moved, with the movement left in the delta.
    if (!t.beganSeen[r]) {
      phase = TouchPhase::Began;
    } else if (t.ended) {
      phase = TouchPhase::Ended;
    } else if (t.position != t.seenPosition[r]) {
      phase = TouchPhase::Moved;
    }
    return Touch{t.id, t.position, t.position - t.seenPosition[r], phase};
  }
  return Touch{};
}

const Input::TouchRecord* Input::NewestVisible(int id, Reader r) const {
  // Records are appended as touches go down, so walking backwards finds a fresh touch before an
  // ended one with the same id.
  for (auto it = touches_.rbegin(); it != touches_.rend(); ++it) {
    if (it->id == id && Visible(*it, r)) return &*it;
  }
  return nullptr;
}

bool Input::GetMouseButton(int button) const {
  if (button != 0) return false;
  // Held state is the same for both readers. After a tap within one frame this is false while
  // GetMouseButtonDown(0) is still true.
  return std::any_of(touches_.begin(), touches_.end(),
                     [](const TouchRecord& t) { return t.id == 0 && !t.ended; });
}

bool Input::GetMouseButtonDown(int button) const {
  if (button != 0) return false;
  const Reader r = CurrentReader();
  return std::any_of(touches_.begin(), touches_.end(),
                     [r](const TouchRecord& t) { return t.id == 0 && !t.beganSeen[r]; });
}

bool Input::GetMouseButtonUp(int button) const {
  if (button != 0) return false;
  const Reader r = CurrentReader();
  return std::any_of(touches_.begin(), touches_.end(), [r](const TouchRecord& t) {
    return t.id == 0 && t.ended && t.beganSeen[r] && !t.endedSeen[r];
  });
}

float Input::DragAxis(bool vertical) const {
  const Reader r = CurrentReader();
  float pixels = 0;
  // Touch 0 may have several visible records if it lifted and went down again between looks. Each
  // adds its own movement, and the jump between them is left out: 30 and then 5 pixels to the
  // right give 35 × 0.1 = 3.5.
  for (const TouchRecord& t : touches_) {
    if (t.id != 0 || !Visible(t, r)) continue;
    const Vec2 d = t.position - t.seenPosition[r];
    pixels += vertical ? d.y : d.x;
  }
  return pixels * kDragAxisScale;
}

float Input::GetAxis(std::string_view name) const {
  if (name == "Mouse X") return DragAxis(false);
  if (name == "Mouse Y") return DragAxis(true);
  // Opposite keys cancel to 0, and holding both keys for one direction still counts as 1.
  auto pair = [this](Key plus, Key plusAlt, Key minus, Key minusAlt) {
    float v = 0;
    if (GetKey(plus) || GetKey(plusAlt)) v += 1;
    if (GetKey(minus) || GetKey(minusAlt)) v -= 1;
    return v;
  };
  if (name == "Horizontal") return pair(Key::Right, Key::D, Key::Left, Key::A);
  if (name == "Vertical") return pair(Key::Up, Key::W, Key::Down, Key::S);
  if (std::find(warnedAxes_.begin(), warnedAxes_.end(), name) == warnedAxes_.end()) {
    warnedAxes_.emplace_back(name);
    Log::Warningf("[Input]: unknown axis \"{}\" reads 0", name);
  }
  return 0;
}

// --- Keys ------------------------------------------------------------------------

const Input::KeyState* Input::StateOf(Key key) const {
  if (key == Key::None || key >= Key::Count) return nullptr;
  return &keys_[static_cast<std::size_t>(key)];
}

bool Input::GetKey(Key key) const {
  const KeyState* k = StateOf(key);
  return k != nullptr && k->held;
}

bool Input::GetKeyDown(Key key) const {
  const KeyState* k = StateOf(key);
  return k != nullptr && k->downPending[CurrentReader()];
}

bool Input::GetKeyUp(Key key) const {
  const KeyState* k = StateOf(key);
  const Reader r = CurrentReader();
  return k != nullptr && k->upPending[r] && !k->downPending[r];
}

// --- The interface ---------------------------------------------------------------

void Input::ClearInterfaceQuery(const InterfaceQuery* query) {
  if (interface_ == query) interface_ = nullptr;
}

bool Input::IsOverInterface(Vec2 screenPoint) const {
  return interface_ != nullptr && interface_->IsOverInterface(screenPoint);
}

bool Input::IsPointerOverInterface(int touchId) const {
  // A lifted touch is tested where it ended for as long as this reader can see it. After that only
  // touch 0 has a position to fall back on, the pointer's.
  if (const TouchRecord* t = NewestVisible(touchId, CurrentReader())) {
    return IsOverInterface(t->position);
  }
  return touchId == 0 && IsOverInterface(mousePosition_);
}

Handle Input::SelectedElement() const {
  return interface_ != nullptr ? interface_->SelectedElement() : Handle{};
}

void Input::ClearSelection() {
  if (interface_ != nullptr) interface_->ClearSelection();
}

}  // namespace engine
