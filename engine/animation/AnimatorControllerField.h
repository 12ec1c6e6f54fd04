#pragma once
// The field kind of an animator controller named in a content file:
//   "controller": "Figure"      the controller animation/Figure.json
//   "controller": null          none
// The named controller is read and checked (AnimatorControllerJson.h, then
// Validate) when the file naming it is checked; an unknown name or a
// controller with errors is an error of that file. Every copy shares the
// one controller the content library keeps.
//
// The Animator takes it through SetController, as a property
// (ComponentType.h): `type.Property("controller", &Animator::SetController)`.

#include <memory>

#include "engine/reflect/FieldTraits.h"

namespace engine {

template <>
struct FieldTraits<std::shared_ptr<const AnimatorController>> {
  static constexpr bool kPlain = true;
  static bool Decode(const Json& value, std::shared_ptr<const AnimatorController>& out,
                     PrepareContext& context);
  static std::unique_ptr<Prepared<std::shared_ptr<const AnimatorController>>> Prepare(
      const Json& value, PrepareContext& context);
};

}  // namespace engine
