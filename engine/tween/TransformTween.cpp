/*
 * Moves one channel of a scene object's transform from the value it has when the tween starts to a
 * fixed end value. The constructor stores the end, Capture reads the start, and Apply writes a mix
 * of the two. The base class drives both: Tween::Start calls Capture once the delay is over, and
 * Apply follows on each update.
 */
#include "engine/tween/TransformTween.h"

#include "engine/core/SceneObject.h"
#include "engine/tween/Interpolate.h"

namespace engine {

// Sets only the vector end, so the channel has to be a position or the scale; the rotation end
// keeps its default.
TransformTween::TransformTween(SceneObject& object, Channel channel, Vec3 end)
    : object_(&object), channel_(channel), endVector_(end) {
  SetTarget(&object);
}

TransformTween::TransformTween(SceneObject& object, Channel channel, Quat end)
    : object_(&object), channel_(channel), endRotation_(end) {
  SetTarget(&object);
}

// Reading the start this late lets the tween continue from wherever the object was moved during
// the delay.
void TransformTween::Capture() {
  SceneObject* o = object_.Get();
  if (o == nullptr) return;
  const Transform& t = o->GetTransform();
  switch (channel_) {
    case Channel::Position:
      startVector_ = t.Position();
      break;
    case Channel::LocalPosition:
      startVector_ = t.LocalPosition();
      break;
    case Channel::LocalScale:
      startVector_ = t.LocalScale();
      break;
    case Channel::Rotation:
      startRotation_ = t.Rotation();
      break;
    case Channel::LocalRotation:
      startRotation_ = t.LocalRotation();
      break;
  }
}

void TransformTween::Apply(float progress) {
  SceneObject* o = object_.Get();
  // The object is looked up again on each call, because it can be destroyed between updates.
  if (o == nullptr) return;
  Transform& t = o->GetTransform();
  // Computed for rotation channels too, which ignore it. Progress may leave 0..1 with Back and
  // Elastic eases, so v can pass beyond either end.
  const Vec3 v = Interpolate(startVector_, endVector_, progress);
  switch (channel_) {
    case Channel::Position:
      t.SetPosition(v);
      break;
    case Channel::LocalPosition:
      t.SetLocalPosition(v);
      break;
    case Channel::LocalScale:
      t.SetLocalScale(v);
      break;
    case Channel::Rotation:
      t.SetRotation(Interpolate(startRotation_, endRotation_, progress));
      break;
    case Channel::LocalRotation:
      t.SetLocalRotation(Interpolate(startRotation_, endRotation_, progress));
      break;
  }
}

std::string TransformTween::Describe() const {
  switch (channel_) {
    case Channel::Position:
      return TargetName() + " position";
    case Channel::LocalPosition:
      return TargetName() + " local position";
    case Channel::LocalScale:
      return TargetName() + " scale";
    case Channel::Rotation:
      return TargetName() + " rotation";
    case Channel::LocalRotation:
      return TargetName() + " local rotation";
  }
  return TargetName();
}

}  // namespace engine
