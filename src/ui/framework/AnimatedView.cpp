/*
 * Runs a popup's opening and closing around its two blockers, so that input stays swallowed from
 * the start of an animation until its completion callback. Open and Close take the same path:
 * blockers on, animation started on contentRoot, then blockers changed and the caller's onComplete
 * invoked last. ToggleImmediate sets the same final blocker states at once, with no animation and
 * no callback.
 */
#include "ui/framework/AnimatedView.h"

#include "engine/reflect/ComponentRegistry.h"
#include "engine/core/SceneObject.h"

namespace Veldmark::Views {
namespace {

void Show(const engine::Ref<engine::SceneObject>& object, bool state) {
  if (object) object->SetActive(state);
}

}  // namespace

void AnimatedView::Describe(engine::ComponentType<AnimatedView>& type) {
  type.Inherit<Core::View>();
  type.Field("backgroundBlocker", &AnimatedView::backgroundBlocker);
  type.Field("screenBlocker", &AnimatedView::screenBlocker);
  type.Field("contentRoot", &AnimatedView::contentRoot);
  type.Field("openAnimation", &AnimatedView::openAnimation);
  type.Field("closeAnimation", &AnimatedView::closeAnimation);
  type.Operation("ToggleScreenBlocker", &AnimatedView::ToggleScreenBlocker);
}

void AnimatedView::ToggleScreenBlocker(bool state) {
  Show(screenBlocker, state);
}

void AnimatedView::Open(engine::Callback<> onComplete) {
  Show(backgroundBlocker, true);
  Show(screenBlocker, true);
  OpenAnimation().Play(contentRoot.Get(), engine::Callback<>::Owned(this, [this, onComplete] {
                         // Hidden before onComplete runs, so a callback that shows the blocker
                         // again, by ToggleScreenBlocker or by starting a close, is not undone
                         // here.
                         Show(screenBlocker, false);
                         onComplete.Invoke();
                       }));
}

void AnimatedView::Close(engine::Callback<> onComplete) {
  Show(screenBlocker, true);
  CloseAnimation().Play(contentRoot.Get(), engine::Callback<>::Owned(this, [this, onComplete] {
                          // The background stays up until the animation has ended, and goes before
                          // the caller hears of it.
                          Show(backgroundBlocker, false);
                          Show(screenBlocker, false);
                          onComplete.Invoke();
                        }));
}

void AnimatedView::ToggleImmediate(bool state) {
  if (contentRoot) {
    // A close animation leaves the content at scale 0; shown at once, it
    // must come back at full size.
    if (state) Animations::ScaleAnimation::SetUniformScale(*contentRoot, 1.0f);
    contentRoot->SetActive(state);
  }
  Show(backgroundBlocker, state);
  // Hidden for either state, since no animation follows whose completion would hide it.
  Show(screenBlocker, false);
}

}  // namespace Veldmark::Views
