#pragma once
// LevelBehaviour: the component on the root of every level template. The
// level manager creates the level, calls LevelInitiate() and listens to
// Completed; the level reports its outcome through LevelCompleteState.
//
// The level is reached only through LevelManager::CurrentLevel (there is no
// static instance of its own), so a destroyed level is never mistaken for the
// current one. The level's objects (route, covers, groups, props) are its
// children and go with it. Main thread only.

#include <cstdint>
#include <memory>
#include <vector>

#include "core/Visions.h"
#include "engine/core/Callback.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "gameplay/mission/MissionRecord.h"

namespace engine {
template <typename T>
class ComponentType;
class Material;
class NavSurface;
}  // namespace engine

namespace Models {
class ArmorItem;
class WeaponItem;
}  // namespace Models

namespace Enumerations {
enum class ItemType : std::int32_t;
}

namespace Controller {
class EnemyAdvanced;
}

namespace Behaviours {

class WPController;

class LevelBehaviour : public engine::Component, public Mission::ILevel {
 public:
  // --- Mission::ILevel ---------------------------------------------------------
  Enumerations::Visions Vision() const override { return levelVision; }
  bool IsBonus() const override { return isBonus; }
  engine::NavSurface* WalkableSurface() const override;
  void Complete(bool success) override { LevelCompleteState(success); }

  static void Describe(engine::ComponentType<LevelBehaviour>& type);

  // Declared for enemy deaths; nothing raises it.
  engine::CallbackList<std::int32_t> EnemyDead;
  // Raised by LevelCompleteState(success).
  engine::CallbackList<bool> Completed;

  Enumerations::Visions levelVision = Enumerations::Visions::Default;  // may be re-drawn at start
  std::shared_ptr<engine::Material> levelSkyBox;  // the sky while this level is loaded
  std::int32_t gunAmmo = 0;                       // designer data, not read
  engine::Ref<WPController> playerWaypoint;       // the player's route, found at start
  std::vector<engine::Ref<Controller::EnemyAdvanced>>
      level_enemys;                                 // every soldier placed, found at start
  engine::Ref<engine::NavSurface> navMeshSurfaces;  // the level's walkable surface
  bool isBonus = false;
  engine::Ref<engine::SceneObject> player;            // designer data, not read
  engine::Ref<engine::SceneObject> playerWeaponSkin;  // tagged "PlayerWeaponSkin", found at start
  engine::Ref<engine::SceneObject> playerArmorSkin;   // tagged "PlayerArmorSkin", found at start

  ~LevelBehaviour() override = default;

  // Raises Completed(success). The level manager forwards only the first.
  void LevelCompleteState(bool success);

  // Set-up after the level has been created, in this order: the sky (the
  // level's own, else the level manager's sky dome), the vision mode's draw,
  // the route, the list of soldiers, the skins, the vision notice with its
  // light and sky, one of the two ambience sets, the player's equipment.
  void LevelInitiate();
  // Past the designed levels (number > designed count), a Default or
  // NightDefaultMode level draws one of the two at random.
  void DayModeState();
  // Sets up the rifle and armour from the shop selection; the scope picture
  // follows the rifle. Also called when the selection changes in a level.
  void InitializePlayer() override;
  // The selected rifle's item data, repairing an invalid selection first;
  // null when the catalogue has no rifle of that id.
  const Models::WeaponItem* GetSelectedWeapon(Enumerations::ItemType itemType);
  const Models::ArmorItem* GetSelectedArmor(Enumerations::ItemType itemType);
};

}  // namespace Behaviours
