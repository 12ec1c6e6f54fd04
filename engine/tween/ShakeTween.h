#pragma once
// A shake of a scene object's local position or local rotation: the object
// trembles about where it stood when the shake started and comes back to
// exactly that placement at the end.
//
// The shake is a path through `vibrato` points a second (at least two
// segments in all), starting and ending at rest. Each point lies in a
// direction opposite to the previous one, turned away from straight back by
// a random angle of at most `randomness` degrees, at a distance scaled by
// `strength` per axis (local units for position, degrees of Euler angle for
// rotation) and, with `fadeOut`, shrinking linearly to nothing by the end.
// The object is the tween's target; a shake starts with the Linear ease.

#include "engine/core/Handle.h"
#include "engine/math/Quat.h"
#include "engine/math/Vec3.h"
#include "engine/tween/Tween.h"

#include <string>
#include <vector>

namespace engine {

class Random;
class SceneObject;

// How a shake moves (the defaults suit a short, fading tremble).
struct ShakeSettings {
  // Largest offset along each axis.
  Vec3 strength{1.0f, 1.0f, 1.0f};
  // Direction changes per second.
  int vibrato = 10;
  // Degrees (0 to 180) by which each swing may turn away from straight back;
  // 0 shakes to and fro along one line.
  float randomness = 90.0f;
  // Whether the swings shrink to nothing by the end.
  bool fadeOut = true;
};

class ShakeTween final : public Tween {
 public:
  enum class Channel { LocalPosition, LocalRotation };

  // The path is drawn from `random` at once, for the given duration.
  ShakeTween(SceneObject& object, Channel channel, float duration, const ShakeSettings& settings,
             Random& random);

  // The path's offsets, rest first and last (for tests).
  const std::vector<Vec3>& Points() const { return points_; }

 protected:
  void Capture() override;
  void Apply(float progress) override;
  std::string Describe() const override;

 private:
  Ref<SceneObject> object_;
  Channel channel_;
  std::vector<Vec3> points_;
  Vec3 restPosition_{};
  Quat restRotation_{};
};

}  // namespace engine
