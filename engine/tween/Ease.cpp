/*
 * Computes the easing curves and maps them to and from their names. Evaluate first settles
 * progress at or beyond either end, then picks the curve's formula, which therefore sees only
 * values strictly between 0 and 1. The power and bounce families share small helpers, with the Out
 * and InOut forms made by mirroring and halving one basic shape. The name table is indexed by the
 * enum's value, so ToString and ParseEase rely on both keeping the same order.
 */
#include "engine/tween/Ease.h"

#include "engine/math/Mathf.h"

#include <array>
#include <cmath>

namespace engine {
namespace {

// The Back curves' overshoot, and its larger form for the two-sided curve.
constexpr float kBack = 1.70158f;
constexpr float kBackInOut = kBack * 1.525f;
// Angular frequencies of the Elastic curves: 2π / (period 0.3 × 10) and
// 2π / (period 0.45 × 20) in the variable the formulas below use.
constexpr float kElastic = 2.0f * kPi / 3.0f;
constexpr float kElasticInOut = 2.0f * kPi / 4.5f;

// Four parabolas of equal steepness, each shifted to its own low point (0, 0.75, 0.9375,
// 0.984375). Because d * d equals n, neighbouring pieces meet at height 1: at t = 1/d the first
// gives n / (d * d) = 1, and the second gives 0.25 + 0.75 = 1.
float OutBounce(float t) {
  constexpr float n = 7.5625f;
  constexpr float d = 2.75f;
  if (t < 1.0f / d) return n * t * t;
  if (t < 2.0f / d) {
    t -= 1.5f / d;
    return n * t * t + 0.75f;
  }
  if (t < 2.5f / d) {
    t -= 2.25f / d;
    return n * t * t + 0.9375f;
  }
  t -= 2.625f / d;
  return n * t * t + 0.984375f;
}

// The In form of a power curve; Out and InOut are built from it.
float Power(float t, int n) {
  // Starts from t itself, so n must be at least 1; n = 3 multiplies twice.
  float r = t;
  for (int i = 1; i < n; ++i) r *= t;
  return r;
}
float OutPower(float t, int n) {
  // The In curve turned by half a turn: fast first, slow at the end. For n = 2, t = 0.25 gives 1 -
  // 0.75² = 0.4375.
  return 1.0f - Power(1.0f - t, n);
}
float InOutPower(float t, int n) {
  // 2^(n-1) t^n on the first half, mirrored on the second.
  return t < 0.5f ? Power(2.0f * t, n) / 2.0f : 1.0f - Power(2.0f - 2.0f * t, n) / 2.0f;
}

// Entries must stand in the order of the Ease enum, since both lookups use the position as the
// enum's value.
constexpr std::array<std::string_view, 31> kNames = {
    "Linear",      "InSine",    "OutSine",    "InOutSine",    "InQuad",   "OutQuad",
    "InOutQuad",   "InCubic",   "OutCubic",   "InOutCubic",   "InQuart",  "OutQuart",
    "InOutQuart",  "InQuint",   "OutQuint",   "InOutQuint",   "InExpo",   "OutExpo",
    "InOutExpo",   "InCirc",    "OutCirc",    "InOutCirc",    "InBack",   "OutBack",
    "InOutBack",   "InElastic", "OutElastic", "InOutElastic", "InBounce", "OutBounce",
    "InOutBounce",
};
// Compares only the counts; two swapped names would still compile.
static_assert(kNames.size() == static_cast<std::size_t>(Ease::InOutBounce) + 1);

}  // namespace

// The first test is written as a negation because NaN fails each comparison: !(t > 0) sends it to
// 0, where t <= 0 would let it through to the formulas. The pinned range also keeps the square
// roots below from getting a negative argument.
float Evaluate(Ease ease, float t) {
  // Pinned ends: every curve starts and ends exactly, whatever the float
  // rounding of its formula (OutBack at 0 is not quite 0 otherwise).
  if (!(t > 0.0f)) return 0.0f;
  if (t >= 1.0f) return 1.0f;
  switch (ease) {
    case Ease::Linear:
      return t;
    case Ease::InSine:
      return 1.0f - std::cos(t * kPi / 2.0f);
    case Ease::OutSine:
      return std::sin(t * kPi / 2.0f);
    case Ease::InOutSine:
      return -(std::cos(kPi * t) - 1.0f) / 2.0f;
    case Ease::InQuad:
      return Power(t, 2);
    case Ease::OutQuad:
      return OutPower(t, 2);
    case Ease::InOutQuad:
      return InOutPower(t, 2);
    case Ease::InCubic:
      return Power(t, 3);
    case Ease::OutCubic:
      return OutPower(t, 3);
    case Ease::InOutCubic:
      return InOutPower(t, 3);
    case Ease::InQuart:
      return Power(t, 4);
    case Ease::OutQuart:
      return OutPower(t, 4);
    case Ease::InOutQuart:
      return InOutPower(t, 4);
    case Ease::InQuint:
      return Power(t, 5);
    case Ease::OutQuint:
      return OutPower(t, 5);
    case Ease::InOutQuint:
      return InOutPower(t, 5);
    // The exponential curves never reach 0 or 1 by formula; the pinned ends
    // above give them their exact ends.
    case Ease::InExpo:
      return std::exp2(10.0f * t - 10.0f);
    case Ease::OutExpo:
      return 1.0f - std::exp2(-10.0f * t);
    case Ease::InOutExpo:
      return t < 0.5f ? std::exp2(20.0f * t - 10.0f) / 2.0f
                      : (2.0f - std::exp2(-20.0f * t + 10.0f)) / 2.0f;
    case Ease::InCirc:
      return 1.0f - std::sqrt(1.0f - t * t);
    case Ease::OutCirc:
      return std::sqrt(1.0f - (t - 1.0f) * (t - 1.0f));
    case Ease::InOutCirc: {
      // u climbs from 0 to 1 and back, so one quarter circle serves both halves: t = 0.25 and t =
      // 0.75 both have u = 0.5 and half ≈ 0.067, giving 0.067 and 0.933.
      const float u = t < 0.5f ? 2.0f * t : 2.0f - 2.0f * t;
      const float half = (1.0f - std::sqrt(1.0f - u * u)) / 2.0f;
      return t < 0.5f ? half : 1.0f - half;
    }
    case Ease::InBack:
      // The square term wins early on, so the curve first dips below 0: at t = 0.5 it is about
      // -0.088.
      return (kBack + 1.0f) * t * t * t - kBack * t * t;
    case Ease::OutBack: {
      // u runs from -1 to 0, so the cube is negative and the square term lifts the curve above 1:
      // about 1.088 at t = 0.5.
      const float u = t - 1.0f;
      return 1.0f + (kBack + 1.0f) * u * u * u + kBack * u * u;
    }
    case Ease::InOutBack: {
      const float c = kBackInOut;
      if (t < 0.5f) {
        const float u = 2.0f * t;
        return u * u * ((c + 1.0f) * u - c) / 2.0f;
      }
      // Here u runs from -1 to 0. At t = 0.5 both branches give 0.5, whatever c is, so the curve
      // has no jump.
      const float u = 2.0f * t - 2.0f;
      return (u * u * ((c + 1.0f) * u + c) + 2.0f) / 2.0f;
    }
    case Ease::InElastic:
      // The power of two is the growing swing and the sine the oscillation. The offset 10.75 puts
      // the phase at -π/2 when t = 1, so the curve arrives at 1 on a peak.
      return -std::exp2(10.0f * t - 10.0f) * std::sin((10.0f * t - 10.75f) * kElastic);
    case Ease::OutElastic:
      return std::exp2(-10.0f * t) * std::sin((10.0f * t - 0.75f) * kElastic) + 1.0f;
    case Ease::InOutElastic: {
      // Both halves share this sine. At t = 0.5 its phase is -1.125 * 2π / 4.5 = -π/2, so s = -1
      // and both branches give 0.5.
      const float s = std::sin((20.0f * t - 11.125f) * kElasticInOut);
      return t < 0.5f ? -(std::exp2(20.0f * t - 10.0f) * s) / 2.0f
                      : std::exp2(-20.0f * t + 10.0f) * s / 2.0f + 1.0f;
    }
    case Ease::InBounce:
      return 1.0f - OutBounce(1.0f - t);
    case Ease::OutBounce:
      return OutBounce(t);
    case Ease::InOutBounce:
      return t < 0.5f ? (1.0f - OutBounce(1.0f - 2.0f * t)) / 2.0f
                      : (1.0f + OutBounce(2.0f * t - 1.0f)) / 2.0f;
  }
  // Reached only by a value outside the enum, which moves linearly, matching the name ToString
  // gives it.
  return t;
}

std::string_view ToString(Ease ease) {
  // A negative value becomes a huge unsigned index, so the single bound check below covers both
  // directions.
  const auto i = static_cast<std::size_t>(ease);
  return i < kNames.size() ? kNames[i] : std::string_view("Linear");
}

std::optional<Ease> ParseEase(std::string_view name) {
  for (std::size_t i = 0; i < kNames.size(); ++i) {
    // The match is case-sensitive, and the position found is the enum's value.
    if (kNames[i] == name) return static_cast<Ease>(i);
  }
  return std::nullopt;
}

}  // namespace engine
