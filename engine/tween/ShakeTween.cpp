#include "engine/tween/ShakeTween.h"

#include "engine/core/SceneObject.h"
#include "engine/math/Mathf.h"
#include "engine/random/Random.h"
#include "engine/tween/Interpolate.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// A unit vector at right angles to `v` (a unit vector).
Vec3 AnyPerpendicular(Vec3 v) {
  const Vec3 other = std::fabs(v.x) < 0.9f ? Vec3::Right() : Vec3::Up();
  return Normalized(Cross(v, other));
}

}  // namespace

ShakeTween::ShakeTween(SceneObject& object, Channel channel, float duration,
                       const ShakeSettings& settings, Random& random)
    : object_(&object), channel_(channel) {
  SetTarget(&object);
  Settings().ease = Ease::Linear;

  const float seconds = std::isfinite(duration) && duration > 0.0f ? duration : 0.0f;
  const int vibrato = std::max(settings.vibrato, 1);
  // Capped so that a silly duration or vibrato cannot eat the memory.
  const int segments =
      static_cast<int>(Clamp(std::round(float(vibrato) * seconds), 2.0f, 10'000.0f));
  const float randomness =
      Clamp(std::isfinite(settings.randomness) ? settings.randomness : 0.0f, 0.0f, 180.0f);

  points_.reserve(static_cast<std::size_t>(segments) + 1);
  points_.push_back(Vec3::Zero());
  Vec3 direction = random.OnUnitSphere();
  for (int i = 1; i < segments; ++i) {
    if (i > 1) {
      // Swing back, turned by up to `randomness` about a random axis across
      // the line of the last swing.
      const Vec3 back = -direction;
      const Vec3 side = AnyPerpendicular(back);
      const Vec3 axis = Quat::AngleAxis(random.Range(0.0f, 360.0f), back) * side;
      direction = Normalized(Quat::AngleAxis(random.Range(0.0f, randomness), axis) * back);
    }
    const float fade = settings.fadeOut ? 1.0f - float(i) / float(segments) : 1.0f;
    points_.push_back(Scale(direction, settings.strength) * fade);
  }
  points_.push_back(Vec3::Zero());
}

void ShakeTween::Capture() {
  SceneObject* o = object_.Get();
  if (o == nullptr) return;
  restPosition_ = o->GetTransform().LocalPosition();
  restRotation_ = o->GetTransform().LocalRotation();
}

void ShakeTween::Apply(float progress) {
  SceneObject* o = object_.Get();
  if (o == nullptr) return;
  // Overshooting eases would run off the path; they are held to it.
  const float p = Clamp01(progress);
  const float x = p * float(points_.size() - 1);
  const std::size_t i = std::min(static_cast<std::size_t>(x), points_.size() - 2);
  const Vec3 offset = Interpolate(points_[i], points_[i + 1], x - float(i));
  Transform& t = o->GetTransform();
  if (channel_ == Channel::LocalPosition) {
    t.SetLocalPosition(p >= 1.0f || p <= 0.0f ? restPosition_ : restPosition_ + offset);
  } else {
    t.SetLocalRotation(p >= 1.0f || p <= 0.0f ? restRotation_
                                              : restRotation_ * Quat::Euler(offset));
  }
}

std::string ShakeTween::Describe() const {
  return TargetName() +
         (channel_ == Channel::LocalPosition ? " position shake" : " rotation shake");
}

}  // namespace engine
