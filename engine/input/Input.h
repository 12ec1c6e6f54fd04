#pragma once
// The input service: touches (the mouse is touch 0), the drag axes, keys,
// and whether a touch lies over the interface. Add one to the world
// (World::AddService); game code finds it with World::GetService<Input>().
//
// Feeding. Every event, from the window or from a script, goes through
// Push into one queue; the queue is applied in BeginFrame, first of all the
// services, in the order pushed. An event pushed during a frame is seen from
// the next frame on.
//
// Two kinds of reader. Per-frame code (EachFrame, routines, AfterFrame, the
// interface pass, services' Update) and per-step code (EachPhysicsStep,
// routines waiting for a physics step) each look at input at their own rate:
// at 120 frames a second with a 0.02 s physics step most frames run no step,
// and a slow frame runs several. So every answer below is given per reader:
// the calls answer for per-step code while a physics step runs
// (Time::InPhysicsStep) and for per-frame code otherwise.
//
// The latch. Each touch-down, touch-up, key-down and key-up is reported
// exactly once to each kind of reader, at that reader's first look from the
// frame the event is applied on. A look by per-frame code lasts until the
// frame ends (EndFrame); a look by per-step code lasts one physics step, up
// to this service's PhysicsStep (after the components' EachPhysicsStep and
// the step's routines), which may come frames later. The reports:
//   touch-down: GetMouseButtonDown(0) (touch 0) and the touch's Began phase
//   touch-up:   GetMouseButtonUp(0) (touch 0) and the touch's Ended phase
//   key-down, key-up: GetKeyDown, GetKeyUp
// An up is reported at a later look than its down, never with it: a touch
// (or key) that goes down and up before a reader looks shows the down at
// that look and the up at the next. A touch is forgotten once both readers
// have seen it end. So a tap shorter than a frame, or one between two
// physics steps, is never missed, never seen twice, and its down always
// comes before its up. A frame that runs no step because the time scale is
// 0 counts as seen by the steps, and fully: input given while the game is
// paused never reaches the physics steps after it resumes.
//
// Held state (GetMouseButton, GetKey, the touch list) is the state after the
// frame's events; positions are the newest.
//
// Drag axes. GetAxis("Mouse X") and GetAxis("Mouse Y") are the movement of
// touch 0 since the reader's last look — this frame for per-frame code, this
// physics step for per-step code — in pixels times kDragAxisScale (0.1 axis
// units per pixel), the same scale on both axes. The sign is fixed here, once
// for all readers: positive to the right and positive upward. Positions have
// their origin at the bottom left of the screen (the window's downward y is
// flipped when its events are translated), so a finger moving up the screen
// gives a positive "Mouse Y" and code uses the axes as they are, never
// negating one. They are 0 while touch 0 is not
// down (moving the mouse without a button does not drag). Summed over all
// frames, or all steps, they give the whole drag × 0.1.
// "Horizontal" and "Vertical" are the arrow keys and W/A/S/D: -1, 0 or 1.
// Any other axis name reads 0 (with one warning per name).
//
// The interface. The interface canvas, when it exists, answers whether a
// screen point lies over an interface element and which element is
// selected (InterfaceQuery.h). The canvas sets itself with
// SetInterfaceQuery and clears itself with ClearInterfaceQuery before it
// goes; with none, nothing is over the interface and nothing is selected.
//
// Main thread only.

#include "engine/core/Handle.h"
#include "engine/core/WorldService.h"
#include "engine/input/InputEvent.h"
#include "engine/input/InterfaceQuery.h"
#include "engine/input/Key.h"
#include "engine/input/Touch.h"

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Time;

class Input final : public WorldService {
 public:
  static constexpr int kOrder = -100;  // before every other service
  static constexpr float kDragAxisScale = 0.1f;
  static constexpr std::size_t kMaxTouches = 10;  // more at once are ignored

  int Order() const override { return kOrder; }

  // --- Feeding ------------------------------------------------------------
  void Push(const InputEvent& event);
  std::size_t PendingCount() const { return queue_.size(); }

  // --- Touches --------------------------------------------------------------
  // The touches this reader can see: those down, and those lifted that it
  // has not yet seen end, in the order they went down.
  int TouchCount() const;
  // The touch at `index` (0 ≤ index < TouchCount()); an empty touch
  // (fingerId -1) otherwise.
  Touch GetTouch(int index) const;

  // The mouse: button 0 is touch 0; other buttons are not reported.
  bool GetMouseButton(int button) const;
  bool GetMouseButtonDown(int button) const;
  bool GetMouseButtonUp(int button) const;
  // Where the pointer is (also while no button is down).
  Vec2 MousePosition() const { return mousePosition_; }

  float GetAxis(std::string_view name) const;

  // --- Keys -----------------------------------------------------------------
  bool GetKey(Key key) const;
  bool GetKeyDown(Key key) const;
  bool GetKeyUp(Key key) const;

  // --- The interface ----------------------------------------------------------
  // `query` is observed, not owned; it must be cleared before it goes.
  void SetInterfaceQuery(InterfaceQuery* query) { interface_ = query; }
  // Clears the query if it is `query` (a newer one stays).
  void ClearInterfaceQuery(const InterfaceQuery* query);
  bool HasInterfaceQuery() const { return interface_ != nullptr; }
  bool IsOverInterface(Vec2 screenPoint) const;
  // Whether the touch (for touch 0 with none down: the pointer) lies over an
  // interface element.
  bool IsPointerOverInterface(int touchId = 0) const;
  Handle SelectedElement() const;
  void ClearSelection();

  // --- Frame hooks ----------------------------------------------------------
  void BeginFrame(World& world) override;
  void PhysicsStep(World& world, float step) override;
  void EndFrame(World& world) override;

 private:
  enum Reader { kFrame = 0, kStep = 1 };

  struct TouchRecord {
    int id = 0;
    Vec2 position;
    std::array<Vec2, 2> seenPosition;  // where each reader last looked
    std::array<bool, 2> beganSeen{false, false};
    std::array<bool, 2> endedSeen{false, false};
    bool ended = false;
  };
  struct KeyState {
    bool held = false;
    std::array<bool, 2> downPending{false, false};
    std::array<bool, 2> upPending{false, false};
  };

  Reader CurrentReader() const;
  bool Visible(const TouchRecord& t, Reader r) const { return !(t.ended && t.endedSeen[r]); }
  TouchRecord* LiveTouch(int id);
  const TouchRecord* NewestVisible(int id, Reader r) const;
  void Apply(const InputEvent& event);
  // After reader `r` has looked; `everything` also drops what it has not
  // been shown yet (input given while no step can run).
  void MarkSeen(Reader r, bool everything);
  float DragAxis(bool vertical) const;
  const KeyState* StateOf(Key key) const;

  std::vector<InputEvent> queue_;
  std::vector<TouchRecord> touches_;  // in the order they went down
  std::array<KeyState, kKeyCount> keys_{};
  Vec2 mousePosition_;
  InterfaceQuery* interface_ = nullptr;
  const Time* time_ = nullptr;  // the world's clocks, once a frame has begun
  int stepsThisFrame_ = 0;
  mutable std::vector<std::string> warnedAxes_;
};

}  // namespace engine
