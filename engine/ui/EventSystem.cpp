/*
 * Queues pointer input and replays it through Process, which passes each event to Down, Move or
 * Up. Down picks the press and drag targets and records them in pointers_; Move and Up look that
 * entry up by id, so they do nothing for a pointer Down did not record. Handlers are called
 * through Deliver and may call back into this class, so delivery works on local copies of an
 * entry.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>
#include <exception>

#include "engine/core/GuardedCall.h"
#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/UiRect.h"

namespace engine::ui {

// --- Queueing -------------------------------------------------------------

void EventSystem::PointerDown(Vec2 p, int id) {
  queue_.push_back({Kind::Down, p, id});
}
void EventSystem::PointerMove(Vec2 p, int id) {
  queue_.push_back({Kind::Move, p, id});
}
void EventSystem::PointerUp(Vec2 p, int id) {
  queue_.push_back({Kind::Up, p, id});
}

void EventSystem::CancelAll() {
  queue_.clear();
  // Moved out first, so handlers called below already find no pointer down. Passing lastPosition
  // makes the delta zero.
  std::vector<Pointer> pointers = std::move(pointers_);
  pointers_.clear();
  for (const Pointer& p : pointers) {
    const PointerEvent e = MakeEvent(p, p.lastPosition, 0.0);
    if (p.dragging) Deliver(p.drag, "OnEndDrag", [&](PointerHandler& h) { h.OnEndDrag(e); });
    if (p.press) Deliver(p.press, "OnPointerUp", [&](PointerHandler& h) { h.OnPointerUp(e); });
  }
}

void EventSystem::Process(double realTime) {
  // Taking the batch out keeps the loop valid when a handler queues more; those events wait for
  // the next Process.
  std::vector<Queued> events = std::move(queue_);
  queue_.clear();
  for (const Queued& e : events) {
    switch (e.kind) {
      case Kind::Down:
        Down(e, realTime);
        break;
      case Kind::Move:
        Move(e, realTime);
        break;
      case Kind::Up:
        Up(e, realTime);
        break;
    }
  }
}

// --- Queries --------------------------------------------------------------

EventSystem::Pointer* EventSystem::Find(int id) {
  for (Pointer& p : pointers_) {
    if (p.id == id) return &p;
  }
  return nullptr;
}

const EventSystem::Pointer* EventSystem::Find(int id) const {
  for (const Pointer& p : pointers_) {
    if (p.id == id) return &p;
  }
  return nullptr;
}

// A touch that hit no element has no entry, so this is false for it.
bool EventSystem::IsPointerDown(int id) const {
  return Find(id) != nullptr;
}

Component* EventSystem::PressedBy(int id) const {
  const Pointer* p = Find(id);
  return p != nullptr ? p->press.Get() : nullptr;
}

// Null until the drag has begun, even when Down found a drag target.
Component* EventSystem::DraggedBy(int id) const {
  const Pointer* p = Find(id);
  return p != nullptr && p->dragging ? p->drag.Get() : nullptr;
}

PointerEvent EventSystem::MakeEvent(const Pointer& p, Vec2 position, double time) const {
  PointerEvent e;
  e.pointerId = p.id;
  e.position = position;
  e.pressPosition = p.pressPosition;
  // Measured from the last delivered position, so Move must build the event before it updates
  // lastPosition.
  e.delta = position - p.lastPosition;
  e.realTime = time;
  return e;
}

template <typename Fn>
void EventSystem::Deliver(const Ref<Component>& target, const char* what, Fn&& fn) {
  Component* c = target.Get();
  // Checked at each call, because an earlier handler may have destroyed or disabled the target.
  if (c == nullptr || !c->IsActiveAndEnabled()) return;
  auto* handler = dynamic_cast<PointerHandler*>(c);
  if (handler == nullptr) return;
  GuardedCall([c] { return c->DisplayName(); }, what, [&] { fn(*handler); });
}

// --- Delivery -------------------------------------------------------------

void EventSystem::Down(const Queued& e, double time) {
  // A pointer that goes down again without having come up ends first.
  if (Find(e.pointerId) != nullptr) Up({Kind::Up, e.position, e.pointerId}, time);

  // Any new touch drops the selection; a selectable it presses selects
  // itself again.
  ClearSelection();
  UiRect* hit = canvas_->HitTest(e.position);
  if (hit == nullptr) return;

  Pointer p;
  p.id = e.pointerId;
  p.pressPosition = e.position;
  p.lastPosition = e.position;
  const Canvas* root = hit->RootCanvas();
  // Press and drag targets are chosen separately, nearest first: a button inside a pager can take
  // the press while the pager takes the drag.
  for (SceneObject* o = &hit->Object(); o != nullptr; o = o->Parent()) {
    for (const auto& owned : o->Components()) {
      Component* c = owned.get();
      if (!c->IsActiveAndEnabled()) continue;
      auto* handler = dynamic_cast<PointerHandler*>(c);
      if (handler == nullptr) continue;
      if (!p.press && handler->HandlesPress()) p.press = c;
      if (!p.drag && handler->HandlesDrag()) p.drag = c;
    }
    if (root != nullptr && o == &root->Object()) break;
  }
  // Stored before OnPointerDown runs, so the handler can already query this pointer.
  pointers_.push_back(p);
  const PointerEvent event = MakeEvent(p, e.position, time);
  Deliver(p.press, "OnPointerDown", [&](PointerHandler& h) { h.OnPointerDown(event); });
}

void EventSystem::Move(const Queued& e, double time) {
  Pointer* live = Find(e.pointerId);
  if (live == nullptr) return;
  // Work on a copy: handlers may queue or cancel pointers.
  Pointer p = *live;
  const PointerEvent event = MakeEvent(p, e.position, time);
  if (!p.dragging && p.drag) {
    const auto* handler = dynamic_cast<const PointerHandler*>(p.drag.Get());
    const float threshold =
        handler != nullptr && handler->UsesDragThreshold() ? dragThreshold : 0.0f;
    const float moved = Distance(e.position, p.pressPosition);
    // With a threshold of 10, moving from (100,100) to (106,108) is a distance of 10 and starts
    // the drag. moved > 0 keeps a handler with no threshold from starting without movement.
    if (handler != nullptr && moved > 0.0f && moved >= threshold) {
      p.dragging = true;
      if (p.press && p.press != p.drag) {
        Deliver(p.press, "OnPointerUp", [&](PointerHandler& h) { h.OnPointerUp(event); });
        p.press.Reset();
        p.clickable = false;
      }
      Deliver(p.drag, "OnBeginDrag", [&](PointerHandler& h) { h.OnBeginDrag(event); });
    }
  }
  if (p.dragging) Deliver(p.drag, "OnDrag", [&](PointerHandler& h) { h.OnDrag(event); });
  p.lastPosition = e.position;
  // Looked up again because a handler may have ended the pointer or reallocated pointers_, which
  // makes live unusable.
  if (Pointer* still = Find(e.pointerId)) *still = p;
}

void EventSystem::Up(const Queued& e, double time) {
  auto it = std::find_if(pointers_.begin(), pointers_.end(),
                         [&](const Pointer& p) { return p.id == e.pointerId; });
  if (it == pointers_.end()) return;
  const Pointer p = *it;
  // Erased before delivery, so handlers see the pointer as already up.
  pointers_.erase(it);
  const PointerEvent event = MakeEvent(p, e.position, time);
  if (p.dragging) Deliver(p.drag, "OnEndDrag", [&](PointerHandler& h) { h.OnEndDrag(event); });
  if (!p.press) return;
  Deliver(p.press, "OnPointerUp", [&](PointerHandler& h) { h.OnPointerUp(event); });
  if (!p.clickable) return;
  // Read after OnPointerUp, which may have destroyed the element. The release must land on the
  // pressed object or below it; sliding off ends the press without a click.
  const Component* pressed = p.press.Get();
  const UiRect* over = canvas_->HitTest(e.position);
  if (pressed == nullptr || over == nullptr || !over->Object().IsChildOf(pressed->Object())) return;
  Deliver(p.press, "OnClick", [&](PointerHandler& h) { h.OnClick(event); });
}

}  // namespace engine::ui
