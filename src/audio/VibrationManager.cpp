/*
 * Sends haptic pulses to the current world's service, testing the player's setting first so that
 * nothing is looked up when vibration is off.
 */
#include "audio/VibrationManager.h"

#include "engine/core/World.h"
#include "engine/haptics/Haptics.h"
#include "persistence/PlayerData.h"

namespace Managers {

void VibrationManager::Vibrate(engine::HapticKind type) {
  if (!PlayerData::VibrationEnabled()) return;
  engine::World* world = engine::World::Current();
  if (world == nullptr) return;
  if (auto* haptics = world->GetService<engine::Haptics>()) haptics->Play(type);
}

}  // namespace Managers
