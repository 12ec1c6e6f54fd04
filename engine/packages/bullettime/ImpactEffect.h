#pragma once
// ImpactEffect: one effect a hit receiver shows where a bullet strikes it: a
// template (particles, a decal) copied at the hit point and removed after a
// while.

#include "engine/content/TemplateRef.h"

namespace engine {

template <typename T>
class RecordType;

struct ImpactEffect {
  static void Describe(RecordType<ImpactEffect>& type);

  TemplateRef effect;
  // Game seconds the copy lives; 0 or less keeps it (the template removes
  // itself).
  float duration = 2.0f;
};

}  // namespace engine
