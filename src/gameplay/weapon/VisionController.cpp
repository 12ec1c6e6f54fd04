/*
 * Turns the thermal and night-vision effects on or off to match the level's vision mode.
 * OnLevelLoaded reads the mode and hands it to ApplyVision, both at start and whenever the
 * LevelLoaded callback arrives while this component is enabled.
 */
#include "gameplay/weapon/VisionController.h"

#include "engine/reflect/ComponentRegistry.h"
#include "engine/core/World.h"
#include "engine/packages/bullettime/ActionCamera.h"
#include "engine/render/NightVisionEffect.h"
#include "engine/render/ThermalEffect.h"
#include "gameplay/mission/MissionRecord.h"

namespace Weapons {

void VisionController::Describe(engine::ComponentType<VisionController>& type) {
  type.Field("TrijiconThermal", &VisionController::TrijiconThermal);
  type.Field("VulcanMgNight", &VisionController::VulcanMgNight);
}

void VisionController::OnEnabled() {
  Mission::Record::LevelLoaded.Add(
      engine::Callback<>::Bind(this, &VisionController::OnLevelLoaded));
}

// The binding must name the same object and method as in OnEnabled, since that is how the entry to
// remove is identified.
void VisionController::OnDisabled() {
  Mission::Record::LevelLoaded.Remove(
      engine::Callback<>::Bind(this, &VisionController::OnLevelLoaded));
}

void VisionController::OnStarted() {
  listVision.insert(listVision.end(), TrijiconThermal.begin(), TrijiconThermal.end());
  listVision.insert(listVision.end(), VulcanMgNight.begin(), VulcanMgNight.end());
  // The level may have loaded before this component started, so the mode is applied once without
  // waiting for the callback.
  OnLevelLoaded();
}

void VisionController::OnLevelLoaded() {
  ApplyVision(Mission::Record::LevelVision());
}

// Both groups are set on every call, so going from thermal to night also switches thermal off. The
// two source lists are used, not listVision, and empty references are skipped.
void VisionController::ApplyVision(Enumerations::Visions vision) {
  for (const auto& effect : TrijiconThermal) {
    if (engine::Component* c = effect.Get())
      c->SetEnabled(vision == Enumerations::Visions::TrijiconThermal);
  }
  for (const auto& effect : VulcanMgNight) {
    if (engine::Component* c = effect.Get())
      c->SetEnabled(vision == Enumerations::Visions::VulcanMGNight);
  }
  // Action cameras are looked up afresh on each call, so one created later keeps its own effect
  // settings until the next call.
  for (engine::ActionCamera* camera : GetWorld().FindObjectsOfType<engine::ActionCamera>()) {
    if (auto* thermal = camera->GetComponent<engine::ThermalEffect>())
      thermal->SetEnabled(vision == Enumerations::Visions::TrijiconThermal);
    if (auto* night = camera->GetComponent<engine::NightVisionEffect>())
      night->SetEnabled(vision == Enumerations::Visions::VulcanMGNight);
  }
}

}  // namespace Weapons
