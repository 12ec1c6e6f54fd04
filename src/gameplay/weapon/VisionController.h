#pragma once
// VisionController: the scope camera's image effects by vision mode. It
// holds the thermal effects (TrijiconThermal) and the night-vision effects
// (VulcanMgNight) of the rig's camera and collects both, in that order,
// into listVision when it starts.
//
// The effects follow the current level's vision mode: at start and at
// every LevelManager::LevelLoaded, a TrijiconThermal level switches the
// thermal effects on, a VulcanMGNight level the night effects, and every
// other mode switches both off (NightDefaultMode levels are only dark), so
// the scope shows what the top bar's vision notice says. A
// SingletonBehaviour placed with the player. Main thread only.

#include <vector>

#include "core/SingletonBehaviour.h"
#include "engine/core/Handle.h"
#include "core/Visions.h"

namespace engine {
template <typename T>
class ComponentType;
}

namespace Weapons {

class VisionController : public Veldmark::Core::SingletonBehaviour<VisionController> {
 public:
  static void Describe(engine::ComponentType<VisionController>& type);

  std::vector<engine::Ref<engine::Component>> listVision;
  std::vector<engine::Ref<engine::Component>> TrijiconThermal;
  std::vector<engine::Ref<engine::Component>> VulcanMgNight;

  // Switches the effects of `vision` on and the others off.
  void ApplyVision(Enumerations::Visions vision);

 protected:
  void OnEnabled() override;
  void OnStarted() override;
  void OnDisabled() override;

 private:
  void OnLevelLoaded();
};

}  // namespace Weapons
