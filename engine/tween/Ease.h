#pragma once
// The named easing curves a tween can follow, and their evaluation.
//
// Each curve maps a tween's linear progress t in [0, 1] to the eased
// progress: 0 at t = 0 and 1 at t = 1 for every curve. The Back and Elastic
// curves overshoot on the way (the eased progress leaves [0, 1]), so a value
// tweened with them passes beyond its start or end for a moment.
//
// The formulas are the standard Penner equations: the Back curves use the
// overshoot 1.70158 (1.70158 × 1.525 for InOutBack), the Elastic curves the
// period 0.3 (0.45 for InOutElastic) with amplitude 1, the Bounce curves the
// usual four parabolas (7.5625, 2.75).
//
// Every tween starts with kDefaultEase (OutQuad) unless it is given another
// one; the one exception is a shake, which starts with Linear so that its
// vibrations keep an even pace.

#include <optional>
#include <string_view>

namespace engine {

enum class Ease {
  Linear,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InQuart,
  OutQuart,
  InOutQuart,
  InQuint,
  OutQuint,
  InOutQuint,
  InExpo,
  OutExpo,
  InOutExpo,
  InCirc,
  OutCirc,
  InOutCirc,
  InBack,
  OutBack,
  InOutBack,
  InElastic,
  OutElastic,
  InOutElastic,
  InBounce,
  OutBounce,
  InOutBounce,
};

// The ease of every tween that is not given one.
inline constexpr Ease kDefaultEase = Ease::OutQuad;

// The eased progress at linear progress t; t is clamped to [0, 1] (NaN
// counts as 0).
float Evaluate(Ease ease, float t);

// The curve's name as written in code and content ("OutBack").
std::string_view ToString(Ease ease);

// The curve of that exact name ("InOutSine"), or no value for anything else.
std::optional<Ease> ParseEase(std::string_view name);

}  // namespace engine
