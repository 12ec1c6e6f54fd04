/*
 * Animates a popup by tweening one number that is applied as the same scale on every axis. Play
 * puts the object in its starting state, then hands the tween a getter, a setter and a completion
 * step. These share a handle to the object, which they test before use because it may be gone by
 * then.
 */
#include "ui/framework/ScaleAnimation.h"

#include "engine/reflect/ComponentRegistry.h"
#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"
#include "engine/tween/TweenRunner.h"
#include "engine/ui/UiRect.h"

namespace Veldmark::Animations {

void ScaleAnimation::Describe(engine::RecordType<ScaleAnimation>& type) {
  type.Field("open", &ScaleAnimation::open);
  type.Field("useTimeScale", &ScaleAnimation::useTimeScale);
  type.Field("duration", &ScaleAnimation::duration);
  type.Field("easeMode", &ScaleAnimation::easeMode);
}

float ScaleAnimation::UniformScale(const engine::SceneObject& object) {
  // Only x is read, which is enough while the axes are kept equal by SetUniformScale.
  if (const auto* rect = object.GetComponent<engine::ui::UiRect>()) return rect->scale.x;
  return object.GetTransform().LocalScale().x;
}

void ScaleAnimation::SetUniformScale(engine::SceneObject& object, float scale) {
  if (auto* rect = object.GetComponent<engine::ui::UiRect>()) {
    rect->scale = {scale, scale};
    return;
  }
  object.GetTransform().SetLocalScale({scale, scale, scale});
}

void ScaleAnimation::Play(engine::SceneObject* contentRoot, engine::Callback<> onComplete) {
  if (contentRoot == nullptr) {
    engine::Log::Warning("[ScaleAnimation]: no content object to animate");
    onComplete.Invoke();
    return;
  }
  engine::Ref<engine::SceneObject> target(contentRoot);
  // Copied so that changing `open` during the tween can't alter how it ends.
  const bool opening = open;
  if (opening) contentRoot->SetActive(true);
  // The start is forced, so closing a popup that is only half open first jumps it to full size.
  SetUniformScale(*contentRoot, opening ? 0.0f : 1.0f);
  engine::TweenRunner& tweens = engine::Tweens(contentRoot->GetWorld());
  engine::TweenHandle tween =
      tweens.TweenFloat([target] { return target ? UniformScale(*target) : 0.0f; },
                        // The overshooting eases carry a shrink past zero; a negative scale
                        // would show the popup mirrored, so it stops at zero.
                        [target](float v) {
                          // A shrink value of -0.1 is drawn as 0, while an opening overshoot such
                          // as 1.1 passes through.
                          if (target) SetUniformScale(*target, v < 0.0f ? 0.0f : v);
                        },
                        opening ? 1.0f : 0.0f, duration);
  tween.SetTarget(contentRoot).SetEase(easeMode).UseRealTime(!useTimeScale);
  tween.OnComplete(engine::Callback<>([target, opening, onComplete] {
    // The content is hidden before the callback runs, so whatever follows a close finds it already
    // inactive.
    if (!opening && target) target->SetActive(false);
    onComplete.Invoke();
  }));
}

}  // namespace Veldmark::Animations
