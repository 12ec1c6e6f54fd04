#include "gameplay/level/LevelBehaviour.h"

#include "engine/content/ComponentRegistry.h"
#include "engine/core/World.h"
#include "engine/navigation/NavSurface.h"
#include "engine/render/RenderSettings.h"
#include "gameplay/level/LevelManager.h"
#include "persistence/PlayerData.h"

namespace Behaviours {

void LevelBehaviour::Describe(engine::ComponentType<LevelBehaviour>& type) {
  type.Field("levelVision", &LevelBehaviour::levelVision);
  type.Field("gunAmmo", &LevelBehaviour::gunAmmo);
  type.Field("navMeshSurfaces", &LevelBehaviour::navMeshSurfaces);
  type.Field("isBonus", &LevelBehaviour::isBonus);
  type.Field("player", &LevelBehaviour::player);
  type.Operation("LevelCompleteState", &LevelBehaviour::LevelCompleteState);
}

void LevelBehaviour::LevelCompleteState(bool success) {
  Completed.Invoke(success);
}

void LevelBehaviour::LevelInitiate() {
  engine::World& world = GetWorld();
  if (levelSkyBox) engine::RenderSettings::In(world).skybox = levelSkyBox;
  DayModeState();
  // The route, its covers and the navigation rebuild are set up here once the
  // route types exist.
  playerWeaponSkin = world.FindWithTag("PlayerWeaponSkin");
  playerArmorSkin = world.FindWithTag("PlayerArmorSkin");
  InitializePlayer();
}

void LevelBehaviour::DayModeState() {
  Managers::LevelManager* levels = Managers::LevelManager::Instance();
  if (levels == nullptr) return;
  const auto designed = static_cast<std::int32_t>(levels->levelNameList.size());
  if (Managers::PlayerData::LastPlayedLevel() <= designed) return;
  if (levelVision == Enumerations::Visions::TrijiconThermal ||
      levelVision == Enumerations::Visions::VulcanMGNight) {
    return;
  }
  levelVision = static_cast<Enumerations::Visions>(GetWorld().GetRandom().Range(0, 2));
}

void LevelBehaviour::InitializePlayer() {}

const Models::WeaponItem* LevelBehaviour::GetSelectedWeapon(Enumerations::ItemType itemType) {
  (void)itemType;
  return nullptr;
}

const Models::ArmorItem* LevelBehaviour::GetSelectedArmor(Enumerations::ItemType itemType) {
  (void)itemType;
  return nullptr;
}

}  // namespace Behaviours
