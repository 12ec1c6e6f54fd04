#pragma once
// Sets up the ad layer, as the start-up's configuration step does: one object
// that survives scene loads, holding the simulated SDK (with `preset`) and the
// facade AdZet (pausing through `pause`, which may be null), and the ad
// manager registered with the facade. The SDK starts later, when the ad
// controls are initialised (AdControls::Initialize, the user-data step).
// A second call returns the SDK already set up.

#include <optional>
#include <string>

#include "services/ads/AdSdkPreset.h"

namespace engine {
class World;
}

namespace AdSettings {

class IAdPause;
class SimulatedAdSdk;
struct AdZetSettings;

// Reads the settings assets from a JSON file ("ads/AdZetSettings.json" in the
// content): {"isAdmostEnabled": bool, "admostSettings": {eight texts},
// "appLovingSettings": {...}, "ironSourceSettings": {...}, "moPubSettings":
// {lists of texts}}; every field optional. nullopt with `error` set when the
// file cannot be read or a field has the wrong type.
std::optional<AdZetSettings> ReadAdZetSettings(const std::string& path, std::string& error);

SimulatedAdSdk& CreateAdLayer(engine::World& world, AdSdkPreset preset, IAdPause* pause,
                              const AdZetSettings& settings);

}  // namespace AdSettings
