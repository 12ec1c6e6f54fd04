#pragma once
// LightFlicker: makes the Light on its object waver like a flame. Each frame
// the light's intensity becomes `intensity` × (1 − `amount` × w), w in 0..1
// a smooth wobble of game time (three sines at unrelated rates, phased by
// the object so that two fires do not flicker together). It draws no random
// numbers, so it never disturbs any generator. Main thread only.

#include "engine/core/Component.h"

namespace engine {

template <typename T>
class ComponentType;

class LightFlicker : public Component {
 public:
  // The light's intensity at rest.
  float intensity = 1.0f;
  // The most of it a flicker takes away (0: steady, 1: down to dark).
  float amount = 0.3f;
  // Wobbles a second, roughly.
  float speed = 6.0f;

  // Content: "intensity", "amount", "speed".
  static void Describe(ComponentType<LightFlicker>& type);

  // The wobble w in 0..1 at game time `seconds` with phase `phase`.
  static float Wobble(double seconds, float speed, float phase);

 protected:
  void EachFrame() override;
};

}  // namespace engine
