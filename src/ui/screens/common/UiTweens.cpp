/*
 * Builds real-time tweens that carry the scene object as their target, so that KillByTarget on the
 * object can end them. The callbacks hold Ref handles and test them before use, because the object
 * can go away while a tween is still running. ShowAfter is built on Scale; it and ShakePosition
 * first kill what runs on the object, while Scale leaves running tweens alone.
 */
#include "ui/screens/common/UiTweens.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/TweenRunner.h"
#include "engine/ui/UiRect.h"
#include "ui/framework/ScaleAnimation.h"

namespace Utilities {

using Veldmark::Animations::ScaleAnimation;

engine::TweenHandle UiTweens::Scale(engine::SceneObject& object, float end, float duration,
                                    engine::Ease ease) {
  engine::Ref<engine::SceneObject> target(&object);
  return engine::Tweens(object.GetWorld())
      .TweenFloat([target] { return target ? ScaleAnimation::UniformScale(*target) : 0.0f; },
                  [target](float v) {
                    if (target) ScaleAnimation::SetUniformScale(*target, v);
                  },
                  end, duration)
      .SetTarget(&object)
      .SetEase(ease)
      .UseRealTime();
}

engine::TweenHandle UiTweens::ShakePosition(engine::SceneObject& object,
                                            const engine::ShakeSettings& settings, float duration,
                                            engine::Vec2 rest) {
  auto* rect = object.GetComponent<engine::ui::UiRect>();
  engine::TweenRunner& tweens = engine::Tweens(object.GetWorld());
  // Ends whatever targets this object, so a Scale or a waiting ShowAfter stops too, not just an
  // earlier shake.
  tweens.KillByTarget(&object);
  // The steps below read the local position as the whole offset, so a remainder from a killed
  // shake would push the element off its rest.
  object.GetTransform().SetLocalPosition({});
  if (rect == nullptr) return tweens.ShakePosition(&object, settings, duration).UseRealTime();
  // The shake moves the (otherwise unused) transform; each step copies its
  // offset onto the rect's resting position, and the shake ends at rest.
  rect->position = rest;
  engine::Ref<engine::ui::UiRect> target(rect);
  engine::Ref<engine::SceneObject> owner(&object);
  // With rest (100, 40) and a shake offset of (3, -2) the rect lands on (103, 38); the z offset is
  // dropped.
  auto apply = [target, owner, rest] {
    if (!target || !owner) return;
    const engine::Vec3 offset = owner->GetTransform().LocalPosition();
    target->position = {rest.x + offset.x, rest.y + offset.y};
  };
  // The copy also runs on completion, so the rect takes the final offset and not that of the last
  // update.
  return tweens.ShakePosition(&object, settings, duration)
      .UseRealTime()
      .OnUpdate(apply)
      .OnComplete(apply);
}

void UiTweens::ShowAfter(engine::SceneObject& object, float delay) {
  engine::Tweens(object.GetWorld()).KillByTarget(&object);
  // Exactly 0.1 takes the delayed path. The scale is set to 1 here because a killed pop may have
  // left it part-way.
  if (delay < 0.1f) {
    ScaleAnimation::SetUniformScale(object, 1.0f);
    object.SetActive(true);
    return;
  }
  object.SetActive(false);
  ScaleAnimation::SetUniformScale(object, 0.0f);
  engine::Ref<engine::SceneObject> target(&object);
  Scale(object, 1.0f, 0.1f, engine::Ease::OutBack).SetDelay(delay).OnStart([target] {
    if (target) target->SetActive(true);
  });
}

}  // namespace Utilities
