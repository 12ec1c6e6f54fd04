/*
 * Turns the JSON settings of a particle effect into a ParticleEffectSettings, layering the
 * object's fields over a named preset or the defaults. Prepare runs Decode on a local value and
 * wraps the result, so both entry points accept the same input. Errors go to the PrepareContext,
 * and failure shows as false or a null pointer.
 */
#include "engine/render/ParticleSettingsField.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <nlohmann/json.hpp>

#include "engine/reflect/ComponentRegistry.h"
#include "engine/render/ParticlePresets.h"

namespace engine {

bool FieldTraits<ParticleEffectSettings>::Decode(const Json& value, ParticleEffectSettings& out,
                                                 PrepareContext& context) {
  if (!value.is_object()) {
    content_detail::Expected(context, "an object of particle settings", value);
    return false;
  }
  ParticleEffectSettings settings;
  // A copy, because "preset" is erased below and the record decoder should see only the settings'
  // own fields.
  Json fields = value;
  bool ok = true;
  if (auto it = fields.find("preset"); it != fields.end()) {
    context.PushPath("preset");
    std::optional<ParticleEffectSettings> preset;
    if (!it->is_string()) {
      content_detail::Expected(context, "a particle preset name", *it);
    } else {
      preset = ParticlePresets::ByName(it->get_ref<const std::string&>());
      if (!preset) {
        context.Error(fmt::format("unknown particle preset '{}' (one of {})",
                                  it->get_ref<const std::string&>(),
                                  fmt::join(ParticlePresets::Names(), ", ")));
      }
    }
    context.PopPath();
    if (preset) {
      settings = std::move(*preset);
    } else {
      ok = false;  // the other fields are still checked, for a full report
    }
    fields.erase(it);
  }
  // The decoder stands left of && so that it runs even after a bad preset; swapped, its errors
  // would go unreported.
  ok = content_detail::DecodeRecordOnto(fields, settings, context) && ok;
  // On failure the caller's value stays untouched.
  if (ok) out = std::move(settings);
  return ok;
}

std::unique_ptr<Prepared<ParticleEffectSettings>> FieldTraits<ParticleEffectSettings>::Prepare(
    const Json& value, PrepareContext& context) {
  ParticleEffectSettings settings;
  if (!Decode(value, settings, context)) return nullptr;
  return std::make_unique<PlainPrepared<ParticleEffectSettings>>(std::move(settings));
}

}  // namespace engine
