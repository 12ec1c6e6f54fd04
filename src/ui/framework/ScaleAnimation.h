#pragma once
// The popup animation: the content grows from nothing (open) or shrinks to
// nothing and is then deactivated (close). A plain designer-set record.
//
// Scale: an interface object's UiRect scale (the interface does not use the
// Transform); an object without a UiRect, its transform's local scale.
// Clock: real time unless useTimeScale, so popups animate while the game is
// paused or slowed.

#include "engine/tween/Ease.h"
#include "ui/framework/IAnimation.h"

namespace engine {
template <typename T>
class RecordType;
}  // namespace engine

namespace Veldmark::Animations {

class ScaleAnimation final : public IAnimation {
 public:
  static void Describe(engine::RecordType<ScaleAnimation>& type);

  ScaleAnimation() = default;
  explicit ScaleAnimation(bool opening) : open(opening) {}

  bool open = false;          // true: grow from 0 to 1; false: shrink from 1 to 0
  bool useTimeScale = false;  // false: real time
  float duration = 0.12f;     // seconds
  engine::Ease easeMode = engine::Ease::OutBack;

  void Play(engine::SceneObject* contentRoot, engine::Callback<> onComplete) override;

  // The object's interface scale (its UiRect's x scale), or its local
  // transform scale's x without a UiRect.
  static float UniformScale(const engine::SceneObject& object);
  static void SetUniformScale(engine::SceneObject& object, float scale);
};

}  // namespace Veldmark::Animations
