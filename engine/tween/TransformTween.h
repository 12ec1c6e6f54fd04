#pragma once
// A tween of one channel of a scene object's transform: world or local
// position, local scale, world or local rotation. The object is the tween's
// target, so destroying it ends the tween quietly.

#include "engine/core/Handle.h"
#include "engine/math/Quat.h"
#include "engine/math/Vec3.h"
#include "engine/tween/Tween.h"

#include <string>

namespace engine {

class SceneObject;

class TransformTween final : public Tween {
 public:
  enum class Channel { Position, LocalPosition, LocalScale, Rotation, LocalRotation };

  // For the position and scale channels.
  TransformTween(SceneObject& object, Channel channel, Vec3 end);
  // For the rotation channels (shortest arc).
  TransformTween(SceneObject& object, Channel channel, Quat end);

 protected:
  void Capture() override;
  void Apply(float progress) override;
  std::string Describe() const override;

 private:
  Ref<SceneObject> object_;
  Channel channel_;
  Vec3 startVector_{};
  Vec3 endVector_{};
  Quat startRotation_{};
  Quat endRotation_{};
};

}  // namespace engine
