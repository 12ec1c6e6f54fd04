/*
 * Copies a scene's ambient light, fog and sky into the world's shared RenderSettings; since this
 * runs on creation, later field changes need another Apply to show.
 */
#include "engine/render/SceneLook.h"

#include "engine/reflect/ComponentRegistry.h"
#include "engine/render/MaterialField.h"
#include "engine/render/Material.h"
#include "engine/render/RenderSettings.h"

namespace engine {

void SceneLook::Describe(ComponentType<SceneLook>& type) {
  type.Field("ambientLight", &SceneLook::ambientLight)
      .Field("ambientIntensity", &SceneLook::ambientIntensity)
      .Field("fogEnabled", &SceneLook::fogEnabled)
      .Field("fogColor", &SceneLook::fogColor)
      .Field("fogDensity", &SceneLook::fogDensity)
      .Field("sky", &SceneLook::sky);
}

void SceneLook::Apply() const {
  RenderSettings& settings = RenderSettings::In(GetWorld());
  settings.ambientLight = ambientLight;
  settings.ambientIntensity = ambientIntensity;
  settings.fog.enabled = fogEnabled;
  // Set on each call because Fog ignores density in Linear mode, which other code may have left.
  settings.fog.mode = FogMode::ExponentialSquared;
  settings.fog.color = fogColor;
  settings.fog.density = fogDensity;
  // An empty sky clears the previous one.
  settings.skybox = sky;
}

}  // namespace engine
