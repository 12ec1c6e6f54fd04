/*
 * Moves a UI rect between its designed place and an offset one. SetOpen records the wanted state
 * and then either places the panel at once, when a snap is pending, or starts a tween to Target().
 * A snap is pending from creation and after each Reset, and one SetOpen uses it up.
 */
#include "ui/screens/topbar/SlidingPanel.h"

#include "engine/reflect/ComponentRegistry.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/tween/TweenRunner.h"
#include "engine/ui/UiRect.h"

namespace Views {

void SlidingPanel::Describe(engine::ComponentType<SlidingPanel>& type) {
  type.Field("closedOffset", &SlidingPanel::closedOffset);
  type.Field("duration", &SlidingPanel::duration);
  type.Operation("SetOpen", &SlidingPanel::SetOpen);
  type.Operation("Reset", &SlidingPanel::Reset);
}

void SlidingPanel::OnCreated() {
  if (auto* rect = GetComponent<engine::ui::UiRect>()) openPosition_ = rect->position;
  Place(Target());
}

engine::Vec2 SlidingPanel::Target() const {
  // With a designed place of (0, -50) and an offset of (0, 200), closed is (0, 150).
  return open_ ? openPosition_ : openPosition_ + closedOffset;
}

void SlidingPanel::Place(engine::Vec2 position) {
  if (auto* rect = GetComponent<engine::ui::UiRect>()) rect->position = position;
}

void SlidingPanel::Reset() {
  slide_.Kill();
  snapNext_ = true;
}

void SlidingPanel::SetOpen(bool open) {
  const bool changed = open != open_;
  open_ = open;
  // Tested before `changed`, because Reset may have stopped a slide halfway: even an unchanged
  // state has to be placed again.
  if (snapNext_) {
    snapNext_ = false;
    slide_.Kill();
    Place(Target());
    return;
  }
  // Repeating the current state leaves a running slide to finish.
  if (!changed) return;
  auto* rect = GetComponent<engine::ui::UiRect>();
  if (rect == nullptr) return;
  slide_.Kill();
  // The tween callbacks hold a Ref, not the raw pointer, so they do nothing once the rect is gone.
  engine::Ref<engine::ui::UiRect> target(rect);
  slide_ = engine::Tweens(GetWorld())
               .To<engine::Vec2>([target] { return target ? target->position : engine::Vec2{}; },
                                 [target](engine::Vec2 p) {
                                   if (target) target->position = p;
                                 },
                                 Target(), duration)
               .SetTarget(rect)
               .SetEase(open ? engine::Ease::OutBack : engine::Ease::InBack)
               .UseRealTime();
}

}  // namespace Views
