/*
 * Keeps a row of pages under content, follows a drag across them and then eases to one page.
 * offset_ is the scroll position in pages (1.5 is halfway between pages 1 and 2), and DriveLayout
 * turns it into positions. phase_ tells whether a drag or a settle is moving it. Settle starts a
 * move, Animate advances it, and FinishSettle ends it and invokes onPageChanged if the move asked
 * for that.
 */
#include "engine/ui/PageSnap.h"

#include <algorithm>
#include <cmath>

#include "engine/reflect/ComponentRegistry.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/ui/UiRect.h"

namespace engine::ui {
namespace {

// The window, in real seconds before the release, whose finger movement
// gives the release speed.
constexpr double kSpeedWindow = 0.1;

// Fast start, slow end: t = 0.5 gives 0.875.
float EaseOutCubic(float t) {
  const float u = 1.0f - Clamp01(t);
  return 1.0f - u * u * u;
}

}  // namespace

std::vector<SceneObject*> PageSnap::Pages() const {
  std::vector<SceneObject*> pages;
  const UiRect* c = content.Get();
  if (c == nullptr) return pages;
  const SceneObject& holder = c->Object();
  for (std::size_t i = 0; i < holder.ChildCount(); ++i) {
    SceneObject* child = holder.Child(i);
    // Hidden and destroyed children do not count, so a page index can differ from the child index.
    if (child != nullptr && !child->IsDestroyed() && child->ActiveSelf()) pages.push_back(child);
  }
  return pages;
}

int PageSnap::PageCount() const {
  return static_cast<int>(Pages().size());
}

SceneObject* PageSnap::Page(int index) const {
  const std::vector<SceneObject*> pages = Pages();
  return index >= 0 && index < static_cast<int>(pages.size())
             ? pages[static_cast<std::size_t>(index)]
             : nullptr;
}

float PageSnap::PageWidth() const {
  const UiRect* rect = GetComponent<UiRect>();
  return rect != nullptr ? rect->Size().x : 0.0f;
}

void PageSnap::AddPage(SceneObject& page) {
  UiRect* c = content.Get();
  if (c == nullptr) {
    Log::Warningf("[{}]: cannot add a page without a content rect", DisplayName());
    return;
  }
  page.SetParent(&c->Object(), false);
  if (page.GetComponent<UiRect>() == nullptr) page.AddComponent<UiRect>();
}

void PageSnap::RemovePage(int index) {
  SceneObject* page = Page(index);
  if (page == nullptr) {
    Log::Warningf("[{}]: no page {} to remove", DisplayName(), index);
    return;
  }
  GetWorld().Destroy(page);
  const int count = PageCount();
  // With current_ 2, removing page 0 leaves the same page at index 1. The clamp covers removing
  // the last page while it is current.
  if (index < current_) --current_;
  current_ = std::clamp(current_, 0, std::max(count - 1, 0));
  phase_ = Phase::Idle;
  offset_ = static_cast<float>(current_);
}

void PageSnap::GoToPage(int index, bool animate) {
  const int count = PageCount();
  if (count == 0) return;
  const int target = std::clamp(index, 0, count - 1);
  // Completes the earlier move first so its notification is not lost; current_ is compared after
  // its listeners ran.
  if (phase_ == Phase::Settling) FinishSettle();
  const bool changed = target != current_;
  if (animate) {
    Settle(target, target, changed);
    return;
  }
  phase_ = Phase::Idle;
  offset_ = static_cast<float>(target);
  current_ = target;
  if (changed) onPageChanged.Invoke(target);
}

void PageSnap::Settle(int target, int report, bool notify) {
  phase_ = Phase::Settling;
  settleFrom_ = offset_;
  settleElapsed_ = 0.0f;
  settleTarget_ = target;
  settleReport_ = report;
  settleNotify_ = notify;
  // current_ changes at once, while the notification waits for FinishSettle.
  current_ = target;
}

void PageSnap::FinishSettle() {
  if (phase_ != Phase::Settling) return;
  // Idle before the invoke, so a listener that calls GoToPage starts a new move instead of
  // finishing this one again.
  phase_ = Phase::Idle;
  offset_ = static_cast<float>(settleTarget_);
  if (settleNotify_) onPageChanged.Invoke(settleReport_);
}

void PageSnap::OnBeginDrag(const PointerEvent& event) {
  const UiRect* rect = GetComponent<UiRect>();
  if (rect == nullptr || PageCount() == 0) return;
  if (phase_ == Phase::Settling) {
    // The cut-short change still happened.
    const float at = offset_;
    FinishSettle();
    // FinishSettle jumped to the target; restoring the offset lets the drag take over where the
    // pages were.
    offset_ = at;
  }
  phase_ = Phase::Dragging;
  dragStartOffset_ = offset_;
  dragStartPage_ = current_;
  dragStartX_ = rect->ScreenToLocal(event.position).x;
  samples_.clear();
  samples_.push_back({event.realTime, dragStartX_});
}

void PageSnap::OnDrag(const PointerEvent& event) {
  const UiRect* rect = GetComponent<UiRect>();
  const float width = PageWidth();
  if (phase_ != Phase::Dragging || rect == nullptr || width <= 0.0f) return;
  const float x = rect->ScreenToLocal(event.position).x;
  // One page of overscroll is allowed at each end, hence -1 to the page count. With width 400, a
  // finger 100 to the left adds 0.25.
  const float limit = static_cast<float>(PageCount());
  // Dragging the finger left shows later pages.
  offset_ = std::clamp(dragStartOffset_ - (x - dragStartX_) / width, -1.0f, limit);
  samples_.push_back({event.realTime, x});
  // Keep only what the speed window needs (and one sample before it).
  while (samples_.size() > 2 && samples_[1].time < event.realTime - kSpeedWindow) {
    samples_.erase(samples_.begin());
  }
}

void PageSnap::OnEndDrag(const PointerEvent& event) {
  if (phase_ != Phase::Dragging) return;
  // Adds the release point as the last sample, to which the speed below is measured.
  OnDrag(event);
  const int count = PageCount();
  if (count == 0) {
    phase_ = Phase::Idle;
    return;
  }
  int page = static_cast<int>(std::lround(offset_));
  // Release speed over the last moments of the drag (viewport units/s).
  float speed = 0.0f;
  for (const Sample& s : samples_) {
    // Uses the oldest sample inside the window; a dt near zero is skipped because it is the
    // divisor.
    const double dt = event.realTime - s.time;
    if (dt <= kSpeedWindow + 1e-9 && dt > 1e-6) {
      speed = (samples_.back().x - s.x) / static_cast<float>(dt);
      break;
    }
  }
  // A flick counts only when the drag would otherwise stay on its starting page; leftward speed is
  // negative and goes forward.
  if (page == dragStartPage_ && std::fabs(speed) >= flickSpeed) page += speed < 0.0f ? 1 : -1;
  // The reported page may be -1 or count when dragged past an end, while the target stays a real
  // page: with 3 pages, offset 2.6 reports 3 and settles on 2.
  const int reported = std::clamp(page, -1, count);
  const int target = std::clamp(reported, 0, count - 1);
  Settle(target, reported, reported != dragStartPage_);
}

void PageSnap::OnDisabled() {
  // A drag cut off here returns to current_ without notifying, but a running settle still
  // completes its notification.
  if (phase_ == Phase::Dragging) phase_ = Phase::Idle;
  FinishSettle();
  offset_ = static_cast<float>(current_);
}

void PageSnap::DriveLayout(UiRect& rect) {
  UiRect* c = content.Get();
  if (c == nullptr) return;
  const float width = rect.Size().x;
  const std::vector<SceneObject*> pages = Pages();
  c->anchorMin = {0.0f, 0.0f};
  c->anchorMax = {0.0f, 1.0f};
  c->pivot = {0.0f, 0.5f};
  c->size = {width * static_cast<float>(pages.size()), 0.0f};
  // Width 400 and offset 1.5 shift content by -600, so page 2 at 800 appears at 200.
  c->position = {-offset_ * width, 0.0f};
  for (std::size_t i = 0; i < pages.size(); ++i) {
    UiRect* page = pages[i]->GetComponent<UiRect>();
    if (page == nullptr) continue;
    page->anchorMin = {0.0f, 0.0f};
    page->anchorMax = {0.0f, 1.0f};
    page->pivot = {0.0f, 0.5f};
    page->size = {width, 0.0f};
    page->position = {width * static_cast<float>(i), 0.0f};
  }
}

void PageSnap::Animate(UiRect& rect, float realSeconds) {
  (void)rect;
  if (phase_ != Phase::Settling) return;
  settleElapsed_ += std::max(realSeconds, 0.0f);
  // Tested first so a snapSeconds of zero never becomes the divisor below.
  if (snapSeconds <= 0.0f || settleElapsed_ >= snapSeconds) {
    FinishSettle();
    return;
  }
  offset_ = LerpUnclamped(settleFrom_, static_cast<float>(settleTarget_),
                          EaseOutCubic(settleElapsed_ / snapSeconds));
}

void PageSnap::Describe(ComponentType<PageSnap>& type) {
  type.Field("content", &PageSnap::content)
      .Field("snapSeconds", &PageSnap::snapSeconds)
      .Field("flickSpeed", &PageSnap::flickSpeed);
  type.Operation("ScrollToPage", &PageSnap::ScrollToPage);
  type.Operation("JumpToPage", &PageSnap::JumpToPage);
}

}  // namespace engine::ui
