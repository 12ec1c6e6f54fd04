#pragma once
// Tweens of interface elements, which the interface places through their
// UiRect (not their Transform): a uniform scale, a shake of the position,
// and showing a button after a delay with a pop. All of them run on real
// time and belong to the element's object (they end quietly when it goes).

#include "engine/core/Handle.h"
#include "engine/math/Vec2.h"
#include "engine/tween/Ease.h"
#include "engine/tween/ShakeTween.h"
#include "engine/tween/TweenHandle.h"

namespace engine {
class SceneObject;
}  // namespace engine

namespace Utilities {

class UiTweens {
 public:
  UiTweens() = delete;

  // The object's UiRect scale (its transform's without one) from what it is
  // to `end`, over `duration` real seconds.
  static engine::TweenHandle Scale(engine::SceneObject& object, float end, float duration,
                                   engine::Ease ease = engine::Ease::OutQuad);
  // Trembles the element about `rest` (its UiRect position at rest) and
  // brings it back there: the engine's shake path, applied to the UiRect's
  // position. A shake already running on the object is stopped first.
  static engine::TweenHandle ShakePosition(engine::SceneObject& object,
                                           const engine::ShakeSettings& settings, float duration,
                                           engine::Vec2 rest);
  // Shows `object` at once when `delay` is under 0.1 s; otherwise hides it
  // and, `delay` real seconds later, shows it growing from 0 to 1 over 0.1 s
  // with an overshoot (OutBack). Kills the object's running tweens first.
  static void ShowAfter(engine::SceneObject& object, float delay);
};

}  // namespace Utilities
