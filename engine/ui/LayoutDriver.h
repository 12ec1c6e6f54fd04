#pragma once
// What a component implements to place the rectangles under it (or size its
// own) during the canvas layout pass, and to animate on real time. Each
// layout pass, for every element top-down:
//   FitSelf(rect)      before the element's own rectangle is computed (it may
//                      set rect.size from its children)
//   DriveLayout(rect)  after its rectangle is computed, before its children's
//                      (it sets their anchors, pivot, position or size)
// and once per frame, after pointer events, Animate(rect, realSeconds).

namespace engine::ui {

class UiRect;

class LayoutDriver {
 public:
  virtual ~LayoutDriver() = default;
  virtual void FitSelf(UiRect& rect) { (void)rect; }
  virtual void DriveLayout(UiRect& rect) { (void)rect; }
  virtual void Animate(UiRect& rect, float realSeconds) {
    (void)rect;
    (void)realSeconds;
  }
};

}  // namespace engine::ui
