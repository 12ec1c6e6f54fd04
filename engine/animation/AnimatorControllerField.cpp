/*
 * Turns a JSON value into a shared animator controller: null clears it, a non-empty string is
 * looked up through the PrepareContext, and other values are refused with an error. Prepare goes
 * through the same Decode, so both accept the same values.
 */
#include "engine/animation/AnimatorControllerField.h"

#include <nlohmann/json.hpp>

#include "engine/animation/AnimatorController.h"

namespace engine {

bool FieldTraits<std::shared_ptr<const AnimatorController>>::Decode(
    const Json& value, std::shared_ptr<const AnimatorController>& out, PrepareContext& context) {
  if (value.is_null()) {
    out = nullptr;
    return true;
  }
  if (!value.is_string() || value.get_ref<const std::string&>().empty()) {
    content_detail::Expected(context, "an animator controller name", value);
    return false;
  }
  // A lookup that yields null fails the decode, whereas a JSON null above succeeds with no
  // controller.
  out = context.ResolveAnimatorController(value.get_ref<const std::string&>());
  return out != nullptr;
}

std::unique_ptr<Prepared<std::shared_ptr<const AnimatorController>>>
FieldTraits<std::shared_ptr<const AnimatorController>>::Prepare(const Json& value,
                                                                PrepareContext& context) {
  std::shared_ptr<const AnimatorController> controller;
  if (!Decode(value, controller, context)) return nullptr;
  return std::make_unique<PlainPrepared<std::shared_ptr<const AnimatorController>>>(
      std::move(controller));
}

}  // namespace engine
