#pragma once
// A horizontal page snap: the object's UiRect is the viewport, `content` a
// rect under it whose children are the pages, one page per (active) child in
// sibling order, each laid out as wide and tall as the viewport, side by
// side. The viewport catches touches over its whole rect; put a Mask on it
// to clip the pages.
//
// A drag moves the pages with the finger, at most one page past either end.
// On release the pages settle on the nearest page, or on the next one in the
// drag's direction when the release is faster than flickSpeed (viewport
// units per second); the settle takes snapSeconds of real time.
//
// onPageChanged is raised at the end of every page change, with the new
// index. After an overscroll (a drag or flick past the first or the last
// page) it reports the page one past that end: -1, or PageCount(); the
// pages still settle back on the end page, and CurrentPage() is always a
// page that exists (0 when there are none). A change cut short by a new
// drag or ScrollToPage is reported when it is cut short. Removing pages moves
// to the page that is left (no event).

#include <vector>

#include "engine/core/Callback.h"
#include "engine/core/Component.h"
#include "engine/ui/LayoutDriver.h"
#include "engine/ui/PointerHandler.h"

namespace engine {
class SceneObject;
}

namespace engine {
template <typename T>
class ComponentType;
}  // namespace engine

namespace engine::ui {

class UiRect;

class PageSnap final : public Component, public PointerHandler, public LayoutDriver {
 public:
  static void Describe(ComponentType<PageSnap>& type);

  Ref<UiRect> content;
  float snapSeconds = 0.25f;
  float flickSpeed = 600.0f;
  CallbackList<int> onPageChanged;

  int PageCount() const;
  int CurrentPage() const { return current_; }
  SceneObject* Page(int index) const;
  // Makes `page` the last page (moving it under the content; it gets a
  // UiRect if it has none).
  void AddPage(SceneObject& page);
  // Destroys page `index`; the pages after it move down one.
  void RemovePage(int index);
  // Moves to page `index` (clamped to the pages there are), settling over
  // snapSeconds.
  void ScrollToPage(int index) { GoToPage(index, true); }
  // The same at once.
  void JumpToPage(int index) { GoToPage(index, false); }
  // Dragging or settling.
  bool IsMoving() const { return phase_ != Phase::Idle; }
  // How far the pages are moved left, in pages (2.5: halfway from page 2 to 3).
  float Offset() const { return offset_; }

 protected:
  bool HandlesDrag() const override { return true; }
  bool CatchesTouchesInRect() const override { return true; }
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;
  void DriveLayout(UiRect& rect) override;
  void Animate(UiRect& rect, float realSeconds) override;
  void OnDisabled() override;

 private:
  enum class Phase { Idle, Dragging, Settling };
  struct Sample {
    double time;
    float x;
  };

  void GoToPage(int index, bool animate);
  std::vector<SceneObject*> Pages() const;
  float PageWidth() const;
  void Settle(int target, int report, bool notify);
  // Ends a settle in progress at once, raising its event.
  void FinishSettle();

  Phase phase_ = Phase::Idle;
  float offset_ = 0.0f;
  int current_ = 0;
  // Dragging.
  float dragStartOffset_ = 0.0f;
  float dragStartX_ = 0.0f;
  int dragStartPage_ = 0;
  std::vector<Sample> samples_;
  // Settling.
  float settleFrom_ = 0.0f;
  float settleElapsed_ = 0.0f;
  int settleTarget_ = 0;
  int settleReport_ = 0;
  bool settleNotify_ = false;
};

}  // namespace engine::ui
