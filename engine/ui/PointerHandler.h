#pragma once
// What a component implements to take touches from the event system. The
// event system looks for handlers from the touched element up through its
// parents: the first that HandlesPress gets the press and the click, the
// first that HandlesDrag gets the drag. Once a drag starts on a handler other
// than the pressed one, the press is cancelled (OnPointerUp, no click), so a
// button inside a scrolling list never clicks at the end of a scroll.
//
// The calls come from CanvasSystem::Update (during the world's service
// update), on the main thread. A handler may destroy objects, its own
// included; an exception it throws is logged and goes no further.

#include "engine/ui/PointerEvent.h"

namespace engine::ui {

class PointerHandler {
 public:
  virtual ~PointerHandler() = default;

  virtual bool HandlesPress() const { return false; }
  virtual bool HandlesDrag() const { return false; }
  // False: the drag starts as soon as the pointer moves (sliders), instead
  // of after the event system's drag threshold.
  virtual bool UsesDragThreshold() const { return true; }
  // True: the whole rectangle takes touches even without a Graphic that
  // does (scroll areas and page snaps).
  virtual bool CatchesTouchesInRect() const { return false; }

  virtual void OnPointerDown(const PointerEvent& event) { (void)event; }
  // The press ended: released, or cancelled by a drag elsewhere.
  virtual void OnPointerUp(const PointerEvent& event) { (void)event; }
  // Released over the element it was pressed on, without a drag.
  virtual void OnClick(const PointerEvent& event) { (void)event; }
  virtual void OnBeginDrag(const PointerEvent& event) { (void)event; }
  virtual void OnDrag(const PointerEvent& event) { (void)event; }
  virtual void OnEndDrag(const PointerEvent& event) { (void)event; }
};

}  // namespace engine::ui
