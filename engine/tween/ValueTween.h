#pragma once
// A tween of one value reached through a getter and a setter: floats,
// integers, 2D/3D/4D vectors, colours and rotations.
//
// The start value is read through the getter when the tween starts (after
// its delay); every update writes start + (end - start) × eased progress
// through the setter (see Interpolate.h for how each type is mixed).

#include "engine/tween/Interpolate.h"
#include "engine/tween/Tween.h"

#include <functional>
#include <string>

namespace engine {

template <Tweenable T>
class ValueTween final : public Tween {
 public:
  ValueTween(std::function<T()> getter, std::function<void(T)> setter, T end)
      : getter_(std::move(getter)), setter_(std::move(setter)), end_(end) {}

 protected:
  void Capture() override { start_ = getter_(); }
  void Apply(float progress) override { setter_(Interpolate(start_, end_, progress)); }
  std::string Describe() const override { return TargetName() + " value"; }

 private:
  std::function<T()> getter_;
  std::function<void(T)> setter_;
  T start_{};
  T end_;
};

}  // namespace engine
