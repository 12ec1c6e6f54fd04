#pragma once
// The engine service that owns and advances every tween of a world.
//
// Reaching it: Tweens(world) returns the world's runner and adds one on first
// use. The app adds it at start-up (Tweens(world) once, or
// world.AddService(std::make_unique<TweenRunner>())); adding it lazily from
// a component is fine too, but not from inside another service's frame hook,
// since the world's service list must not change while it is being walked.
//
// Clocks: every tween runs on game time (DeltaTime: stops at time scale 0,
// slows with slow motion) unless UseRealTime() puts it on real time
// (UnscaledDeltaTime: interface animations that run while the game is
// paused). Durations and delays are seconds of the tween's clock.
//
// Frame: the runner advances its tweens in its Update (after EachFrame and
// the routine pass), in creation order. A tween made before that point of
// the frame is advanced in the same frame by the whole frame time; one made
// while the runner advances (in a tween callback) waits for the next frame.
// Tweens killed or completed during the pass are removed after it, so
// callbacks may kill or make tweens freely.
//
// Targets: the transform tweens and shakes belong to their scene object;
// any tween can be given a target with TweenHandle::SetTarget. A tween whose
// target is destroyed ends quietly: no further write, no OnUpdate and no
// OnComplete, even when killed with completion.
//
// Defaults: ease kDefaultEase (OutQuad; shakes Linear), no delay, one loop,
// game time. Main thread only.

#include "engine/core/Handle.h"
#include "engine/core/SlotPool.h"
#include "engine/core/WorldService.h"
#include "engine/math/Color.h"
#include "engine/math/Quat.h"
#include "engine/math/Vec3.h"
#include "engine/random/Random.h"
#include "engine/tween/ShakeTween.h"
#include "engine/tween/TweenHandle.h"
#include "engine/tween/ValueTween.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

namespace engine {

class SceneObject;
class World;

class TweenRunner final : public WorldService {
 public:
  // `shakeSeed` seeds the runner's own generator, which draws the shake
  // paths, so that visual shakes never disturb the gameplay generator.
  explicit TweenRunner(std::uint64_t shakeSeed = 1);
  ~TweenRunner() override;
  TweenRunner(const TweenRunner&) = delete;
  TweenRunner& operator=(const TweenRunner&) = delete;

  // --- Values through a getter and a setter -------------------------------
  // Tweens the value from what `getter` returns when the tween starts to
  // `end`, writing it through `setter`. T is taken from `end` (1 tweens an
  // int, 1.0f a float). An empty getter or setter is refused with a warning
  // (empty handle). Give the tween a target when the setter writes to a
  // scene object or component.
  template <Tweenable T>
  TweenHandle To(std::type_identity_t<std::function<T()>> getter,
                 std::type_identity_t<std::function<void(T)>> setter, T end, float duration) {
    if (!getter || !setter) return Refuse("a value tween needs a getter and a setter");
    return Add(std::make_unique<ValueTween<T>>(std::move(getter), std::move(setter), end),
               duration);
  }
  TweenHandle TweenFloat(std::function<float()> getter, std::function<void(float)> setter,
                         float end, float duration) {
    return To<float>(std::move(getter), std::move(setter), end, duration);
  }
  // Written values are rounded to the nearest integer.
  TweenHandle TweenInt(std::function<int()> getter, std::function<void(int)> setter, int end,
                       float duration) {
    return To<int>(std::move(getter), std::move(setter), end, duration);
  }
  TweenHandle TweenColor(std::function<Color()> getter, std::function<void(Color)> setter,
                         Color end, float duration) {
    return To<Color>(std::move(getter), std::move(setter), end, duration);
  }
  // An opacity in [0, 1]: like TweenFloat, but what is written is held to
  // [0, 1] even when an overshooting ease carries the curve beyond.
  TweenHandle TweenOpacity(std::function<float()> getter, std::function<void(float)> setter,
                           float end, float duration);

  // --- A scene object's transform (the object is the target) -------------
  // A null object is refused with a warning (empty handle).
  TweenHandle TweenPosition(SceneObject* object, Vec3 end, float duration);
  TweenHandle TweenLocalPosition(SceneObject* object, Vec3 end, float duration);
  TweenHandle TweenScale(SceneObject* object, Vec3 end, float duration);
  // Uniform scale: to (end, end, end).
  TweenHandle TweenScale(SceneObject* object, float end, float duration);
  // Along the shortest arc.
  TweenHandle TweenRotation(SceneObject* object, Quat end, float duration);
  TweenHandle TweenLocalRotation(SceneObject* object, Quat end, float duration);

  // --- Shakes of the local position or rotation (see ShakeTween.h) -------
  // Rotation strengths are degrees of Euler angle. A null object is refused
  // with a warning (empty handle).
  TweenHandle ShakePosition(SceneObject* object, const ShakeSettings& settings, float duration);
  TweenHandle ShakeRotation(SceneObject* object, const ShakeSettings& settings, float duration);
  // `strength` on every axis, the other settings at their defaults.
  TweenHandle ShakePosition(SceneObject* object, float strength, float duration, int vibrato = 10);
  TweenHandle ShakeRotation(SceneObject* object, float strength, float duration, int vibrato = 10);

  // --- By target ----------------------------------------------------------
  // Kills every active tween whose target is `target` (see
  // TweenHandle::Kill); returns how many.
  int KillByTarget(const EngineObject* target, bool complete = false);
  template <typename T>
  int KillByTarget(const Ref<T>& target, bool complete = false) {
    return KillByTarget(target.Get(), complete);
  }
  // Whether some tween with that target is active (waiting or running).
  bool IsTweening(const EngineObject* target) const;
  template <typename T>
  bool IsTweening(const Ref<T>& target) const {
    return IsTweening(target.Get());
  }
  // Kills every active tween; returns how many.
  int KillAll(bool complete = false);
  // Active tweens (waiting or running).
  std::size_t ActiveCount() const;

  // --- Frame --------------------------------------------------------------
  void Update(World& world) override;
  // Advances every tween by these frame times (what Update does with the
  // world's clocks).
  void Advance(float gameSeconds, float realSeconds);

 private:
  friend class TweenHandle;

  TweenHandle Add(std::unique_ptr<Tween> tween, float duration);
  TweenHandle Shake(SceneObject* object, ShakeTween::Channel channel, const ShakeSettings& settings,
                    float duration);
  TweenHandle Refuse(const char* why);
  // The tween in that slot if the generation matches (live or not yet
  // removed), else null.
  Tween* Find(std::uint32_t index, std::uint32_t generation) const;
  // Frees the slots of ended tweens (never while advancing).
  void RemoveEnded();

  SlotPool<std::unique_ptr<Tween>> slots_;
  std::vector<std::uint32_t> order_;  // slots in use, in creation order
  Random random_;
  bool advancing_ = false;
  // What handles observe; expires with the runner.
  std::shared_ptr<TweenRunner*> self_;
};

// The world's tween runner, added on first use (see above for when).
TweenRunner& Tweens(World& world);

}  // namespace engine
