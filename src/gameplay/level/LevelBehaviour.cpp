#include "gameplay/level/LevelBehaviour.h"

#include "audio/AudioManager.h"
#include "core/EngineExtensions.h"
#include "engine/reflect/ComponentRegistry.h"
#include "engine/core/World.h"
#include "engine/navigation/NavSurface.h"
#include "engine/render/MaterialField.h"
#include "engine/render/RenderSettings.h"
#include "gameplay/enemies/EnemyAdvanced.h"
#include "gameplay/level/LevelManager.h"
#include "gameplay/links/InterfaceLinks.h"
#include "gameplay/route/WPController.h"
#include "persistence/InventoryManager.h"
#include "persistence/ItemManager.h"
#include "persistence/PlayerData.h"
#include "catalogue/ArmorItem.h"
#include "catalogue/ItemType.h"
#include "catalogue/WeaponItem.h"

namespace Behaviours {

void LevelBehaviour::Describe(engine::ComponentType<LevelBehaviour>& type) {
  type.Field("levelVision", &LevelBehaviour::levelVision);
  type.Field("levelSkyBox", &LevelBehaviour::levelSkyBox);
  type.Field("gunAmmo", &LevelBehaviour::gunAmmo);
  type.Field("navMeshSurfaces", &LevelBehaviour::navMeshSurfaces);
  type.Field("isBonus", &LevelBehaviour::isBonus);
  type.Field("player", &LevelBehaviour::player);
  type.Operation("LevelCompleteState", &LevelBehaviour::LevelCompleteState);
}

engine::NavSurface* LevelBehaviour::WalkableSurface() const {
  return navMeshSurfaces.Get();
}

void LevelBehaviour::LevelCompleteState(bool success) {
  Completed.Invoke(success);
}

void LevelBehaviour::LevelInitiate() {
  engine::World& world = GetWorld();
  // 1. The sky: the level's own, else the scene's sky dome.
  Managers::LevelManager* levels = Managers::LevelManager::Instance();
  if (levelSkyBox) {
    engine::RenderSettings::In(world).skybox = levelSkyBox;
  } else if (levels != nullptr && levels->skyDome) {
    engine::RenderSettings::In(world).skybox = levels->skyDome;
  }
  // 2. Past the designed levels, a day or night level may swap.
  DayModeState();
  // 3. The route is furnished before the player is placed on it; it rebuilds
  // the navigation surface with its covers.
  playerWaypoint = Object().GetComponentInChildren<WPController>();
  if (WPController* route = playerWaypoint.Get()) route->ManageWaypoint();
  // 4. The level's soldiers.
  std::vector<Controller::EnemyAdvanced*> soldiers;
  Object().GetComponentsInChildren<Controller::EnemyAdvanced>(soldiers, /*includeInactive=*/true);
  level_enemys.assign(soldiers.begin(), soldiers.end());
  // 5. The skins the shop dresses.
  playerWeaponSkin = world.FindWithTag("PlayerWeaponSkin");
  playerArmorSkin = world.FindWithTag("PlayerArmorSkin");
  // 6. The top bar's vision notice, and the mode's light and sky.
  Links::Interface().ItemVisionOnLevel(levelVision);
  // 7. One of the two ambience sets.
  if (Managers::AudioManager* audio = Managers::AudioManager::Instance()) {
    audio->GameSounds(audio->RandomAmbience());
  }
  // 8. The rifle and armour of the shop's selection.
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

void LevelBehaviour::InitializePlayer() {
  const Models::WeaponItem* weapon = GetSelectedWeapon(Enumerations::ItemType::SniperGun);
  GetSelectedArmor(Enumerations::ItemType::Armor);  // repairs the armour selection
  if (weapon == nullptr) {
    Extensions::EngineExtensions::LogWarning(
        *this, "selected rifle '" + Managers::PlayerData::SelectedGun() +
                   "' has no item data; the scope picture is kept");
    return;
  }
  // The crosshair's masked image shows weapon->weaponScope once the interface
  // manager exists.
}

namespace {

// Whether `id` names a catalogue item of kind T; repairs the selection with
// `defaultId` when it does not. Returns the item, or null.
template <typename T>
const T* SelectedItem(const std::string& id, const std::string* defaultId,
                      void (*select)(std::string_view)) {
  Managers::InventoryManager* inventory = Managers::InventoryManager::Instance();
  if (inventory == nullptr) return nullptr;
  auto lookUp = [&](const std::string& itemId) -> const T* {
    if (itemId.find_first_not_of(" \t\r\n") == std::string::npos) return nullptr;
    return dynamic_cast<const T*>(inventory->GetItemData(itemId));
  };
  if (const T* item = lookUp(id)) return item;
  if (defaultId == nullptr) return nullptr;
  // Unlocked in the shop as well once the shop exists.
  select(*defaultId);
  return lookUp(*defaultId);
}

}  // namespace

const Models::WeaponItem* LevelBehaviour::GetSelectedWeapon(Enumerations::ItemType itemType) {
  const Models::ItemSettings* settings = nullptr;
  if (Managers::ItemManager* items = Managers::ItemManager::Instance())
    settings = items->GetItemSettings(itemType);
  return SelectedItem<Models::WeaponItem>(
      Managers::PlayerData::SelectedGun(),
      settings != nullptr ? &settings->defaultWeaponId : nullptr,
      &Managers::PlayerData::SetSelectedGun);
}

const Models::ArmorItem* LevelBehaviour::GetSelectedArmor(Enumerations::ItemType itemType) {
  const Models::ItemSettings* settings = nullptr;
  if (Managers::ItemManager* items = Managers::ItemManager::Instance())
    settings = items->GetItemSettings(itemType);
  return SelectedItem<Models::ArmorItem>(Managers::PlayerData::SelectedArmor(),
                                         settings != nullptr ? &settings->defaultArmorId : nullptr,
                                         &Managers::PlayerData::SetSelectedArmor);
}

}  // namespace Behaviours
