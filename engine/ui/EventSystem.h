#pragma once
// Turns pointer events into presses, clicks and drags on interface elements,
// and keeps the selected element. Owned by the CanvasSystem, which hit-tests
// for it.
//
// PointerDown / PointerMove / PointerUp queue an event (screen pixels, origin
// bottom left; any number of pointers by id); the queue is delivered in
// order during the canvas system's Update, against that frame's layout:
// - down: the topmost element that takes touches is hit; the first handler
//   from it upwards that HandlesPress is pressed, the first that HandlesDrag
//   may be dragged. A touch that starts outside the interface clears the
//   selection, so a selected button can never keep the game from its touches.
// - move: once the pointer has moved dragThreshold pixels from where it went
//   down (at once for handlers that use none), the drag begins; a drag on a
//   handler other than the pressed one cancels the press.
// - up: ends the drag; the pressed handler gets OnPointerUp, then OnClick if
//   the pointer is still over it and no drag cancelled the press.
// An exception thrown by a handler is logged with its name and stops there.

#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Vec2.h"
#include "engine/ui/PointerEvent.h"

namespace engine::ui {

class CanvasSystem;
class PointerHandler;

class EventSystem {
 public:
  explicit EventSystem(CanvasSystem& canvas) : canvas_(&canvas) {}

  // Screen pixels a pointer must move before a drag starts.
  float dragThreshold = 10.0f;

  void PointerDown(Vec2 screenPoint, int pointerId = 0);
  void PointerMove(Vec2 screenPoint, int pointerId = 0);
  void PointerUp(Vec2 screenPoint, int pointerId = 0);
  // Ends every pointer at once without clicks (focus lost, app paused).
  void CancelAll();
  std::size_t QueuedEvents() const { return queue_.size(); }

  // Delivers the queued events; `realTime` stamps them.
  void Process(double realTime);

  // The selected element; none once it is destroyed, disabled or hidden (a
  // closed popup's button never stays selected).
  Component* Selected() const {
    Component* c = selected_.Get();
    return c != nullptr && c->IsActiveAndEnabled() ? c : nullptr;
  }
  void SetSelected(Component* element) { selected_ = element; }
  void ClearSelection() { selected_.Reset(); }

  // Whether the pointer is down (as of the events delivered so far).
  bool IsPointerDown(int pointerId) const;
  // The element a pointer is pressing or dragging, or nullptr.
  Component* PressedBy(int pointerId) const;
  Component* DraggedBy(int pointerId) const;

 private:
  enum class Kind { Down, Move, Up };
  struct Queued {
    Kind kind;
    Vec2 position;
    int pointerId;
  };
  struct Pointer {
    int id = 0;
    Vec2 pressPosition;
    Vec2 lastPosition;
    Ref<Component> press;
    Ref<Component> drag;
    bool dragging = false;
    bool clickable = true;
  };

  void Down(const Queued& e, double time);
  void Move(const Queued& e, double time);
  void Up(const Queued& e, double time);
  Pointer* Find(int id);
  const Pointer* Find(int id) const;
  PointerEvent MakeEvent(const Pointer& p, Vec2 position, double time) const;
  // Calls `fn(handler)` on the handler component, reporting exceptions.
  template <typename Fn>
  void Deliver(const Ref<Component>& target, const char* what, Fn&& fn);

  CanvasSystem* canvas_;
  std::vector<Queued> queue_;
  std::vector<Pointer> pointers_;
  Ref<Component> selected_;
};

}  // namespace engine::ui
