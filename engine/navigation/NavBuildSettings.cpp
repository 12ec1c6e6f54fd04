/*
 * Registers the build settings for reflection, each under its member's own name, so content can
 * set them; the two static limits on world and grid size are not registered and stay fixed in
 * code.
 */
#include "engine/navigation/NavBuildSettings.h"

#include "engine/reflect/ComponentRegistry.h"

namespace engine {

void NavBuildSettings::Describe(RecordType<NavBuildSettings>& type) {
  type.Field("agentRadius", &NavBuildSettings::agentRadius)
      .Field("agentHeight", &NavBuildSettings::agentHeight)
      .Field("maxClimb", &NavBuildSettings::maxClimb)
      .Field("maxSlope", &NavBuildSettings::maxSlope)
      .Field("cellSize", &NavBuildSettings::cellSize)
      .Field("cellHeight", &NavBuildSettings::cellHeight)
      .Field("minRegionArea", &NavBuildSettings::minRegionArea)
      .Field("tileSize", &NavBuildSettings::tileSize)
      .Field("layers", &NavBuildSettings::layers);
}

}  // namespace engine
