#include "gameplay/level/LevelBehaviour.h"

#include "audio/AudioManager.h"
#include "catalogue/ArmorItem.h"
#include "catalogue/ItemType.h"
#include "catalogue/WeaponItem.h"
#include "core/EngineExtensions.h"
#include "engine/content/ContentService.h"
#include "engine/core/World.h"
#include "engine/navigation/NavSurface.h"
#include "engine/reflect/ComponentRegistry.h"
#include "engine/render/CharacterFigure.h"
#include "engine/render/Material.h"
#include "engine/render/MaterialField.h"
#include "engine/render/ModelRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Renderer.h"
#include "gameplay/enemies/EnemyAdvanced.h"
#include "gameplay/level/Level.h"
#include "gameplay/level/LevelManager.h"
#include "gameplay/level/ThemeGrading.h"
#include "gameplay/links/InterfaceLinks.h"
#include "gameplay/route/WPController.h"
#include "persistence/InventoryManager.h"
#include "persistence/ItemManager.h"
#include "persistence/PlayerData.h"
#include "services/analytics/CrashlyticsUtility.h"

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
  // The picture's colour grading is the theme's; a level without a theme
  // is drawn ungraded.
  if (const auto* themed = dynamic_cast<const Level*>(this)) {
    ApplyThemeGrade(world, themed->thisLevelType);
  } else {
    engine::RenderSettings::In(world).grade = {};
  }
}

void LevelBehaviour::DayModeState() {
  Managers::LevelManager* levels = Managers::LevelManager::Instance();
  if (levels == nullptr) return;
  const auto designed = static_cast<std::int32_t>(levels->levelNameList.size());
  // With 20 designed levels, number 20 still keeps its designed vision and number 21 is the first
  // that may be redrawn.
  if (Managers::PlayerData::LastPlayedLevel() <= designed) return;
  // Levels set to either of these two modes keep them, whatever their number.
  if (levelVision == Enumerations::Visions::TrijiconThermal ||
      levelVision == Enumerations::Visions::VulcanMGNight) {
    return;
  }
  // The drawn integer is cast straight to Visions, so reordering that enum's values would change
  // which modes can come up.
  levelVision = static_cast<Enumerations::Visions>(GetWorld().GetRandom().Range(0, 2));
}

namespace {

// The item's model, or null when it names none or it cannot be loaded
// (check-content reports that).
std::shared_ptr<const engine::Model> ItemModel(engine::World& world, const Models::ItemData& item) {
  if (item.model.empty()) return nullptr;
  auto* content = world.GetService<engine::ContentService>();
  return content != nullptr ? content->Library().LoadModel(item.model) : nullptr;
}

// Draws the figure's part with `model`: a model part takes the new model; a
// primitive part's renderer is switched off for a model renderer with the
// part's heat, as the figure draws its model parts.
void ShowModel(engine::SceneObject& part, std::shared_ptr<const engine::Model> model, float heat) {
  if (auto* renderer = part.GetComponent<engine::ModelRenderer>()) {
    renderer->model.model = std::move(model);
    return;
  }
  if (auto* primitive = part.GetComponent<engine::Renderer>()) primitive->SetEnabled(false);
  auto* renderer = part.AddComponent<engine::ModelRenderer>();
  renderer->model.model = std::move(model);
  auto material = std::make_shared<engine::Material>(part.Name());
  material->heat = heat;
  renderer->SetMaterial(std::move(material));
}

// The figure's "Vest" under its torso, made when the figure has none.
engine::SceneObject* VestOf(engine::CharacterFigure& figure) {
  engine::SceneObject* torso = figure.Part("Torso");
  if (torso == nullptr) return nullptr;
  if (engine::SceneObject* vest = torso->FindChild("Vest")) return vest;
  engine::SceneObject* vest = figure.GetWorld().CreateObject("Vest", torso);
  vest->SetLayer(torso->Layer());
  return vest;
}

// The figure under `skin` holding the rifle's model, when it has one.
void ArmFigure(engine::SceneObject* skin, const Models::ItemData& rifle) {
  auto* figure =
      skin != nullptr ? skin->GetComponentInChildren<engine::CharacterFigure>() : nullptr;
  engine::SceneObject* part = figure != nullptr ? figure->Part("Rifle") : nullptr;
  if (part == nullptr) return;
  if (auto model = ItemModel(figure->GetWorld(), rifle)) {
    ShowModel(*part, std::move(model), engine::heat_level::kScenery);
  }
}

// The figure under `skin` in the armour's look: the armour's vest model over
// the torso, the uniform's colour over the body's parts (their models are
// tinted by their material, so the tint is the look's colour over the
// figure's own uniform colour), the helmet worn or not, in the gear's colour.
void DressFigure(engine::SceneObject* skin, const Models::ItemData& armour) {
  auto* figure =
      skin != nullptr ? skin->GetComponentInChildren<engine::CharacterFigure>() : nullptr;
  if (figure == nullptr) return;
  if (auto model = ItemModel(figure->GetWorld(), armour)) {
    if (engine::SceneObject* vest = VestOf(*figure)) {
      ShowModel(*vest, std::move(model), engine::heat_level::kBody * 0.9f);
    }
  }
  auto tint = [](engine::SceneObject* part, engine::Color colour) {
    auto* renderer = part != nullptr ? part->GetComponent<engine::Renderer>() : nullptr;
    engine::Material* material = renderer != nullptr ? renderer->GetMaterial() : nullptr;
    if (material != nullptr) material->color = colour;  // each part has a material of its own
  };
  if (auto uniform = engine::FromHex(armour.uniformColor)) {
    const engine::Color base = figure->uniformColor;
    auto over = [](float want, float have) { return std::min(4.0f, want / std::max(have, 0.05f)); };
    const engine::Color look{over(uniform->r, base.r), over(uniform->g, base.g),
                             over(uniform->b, base.b), 1};
    for (const char* name : {"Torso", "LeftArm", "RightArm", "LeftLeg", "RightLeg"}) {
      tint(figure->Part(name), look);
    }
  }
  engine::SceneObject* head = figure->Part("Head");
  engine::SceneObject* helmet = head != nullptr ? head->FindChild("Helmet") : nullptr;
  if (helmet != nullptr) {
    helmet->SetActive(armour.helmet);
    if (auto gear = engine::FromHex(armour.gearColor)) tint(helmet, *gear);
  }
}

}  // namespace

void LevelBehaviour::InitializePlayer() {
  const Models::WeaponItem* weapon = GetSelectedWeapon(Enumerations::ItemType::SniperGun);
  // Repairs the armour selection, and dresses the player in it.
  if (const Models::ArmorItem* armour = GetSelectedArmor(Enumerations::ItemType::Armor)) {
    DressFigure(playerArmorSkin.Get(), *armour);
  }
  if (weapon == nullptr) {
    Extensions::EngineExtensions::LogWarning(
        *this, "selected rifle '" + Managers::PlayerData::SelectedGun() +
                   "' has no item data; the scope picture is kept");
    return;
  }
  ArmFigure(playerArmorSkin.Get(), *weapon);
  Links::Interface().SetScopePicture(weapon->weaponScope);
}

namespace {

// The stored selection `id` of `category`, repaired to `defaultId` when it is
// blank or names no shop entry of that category; the repair and the id are
// reported to the crash reporter. Returns the inventory's item of kind T for
// the (repaired) selection, or null.
template <typename T>
const T* SelectedItem(Enumerations::ShopItemCategory category, std::string (*selection)(),
                      const Models::ItemSettings* settings, const std::string& defaultId) {
  std::string id = selection();
  const bool blank = id.find_first_not_of(" \t\r\n\v\f") == std::string::npos;
  const Models::ShopItemModel* entry = blank ? nullptr : Links::Interface().ShopEntry(id);
  const bool invalid = entry == nullptr || entry->Category() != category;
  if (invalid && settings != nullptr && !defaultId.empty()) {
    Links::Interface().UnlockAndSelect(category, defaultId);
    id = selection();
  }
  Utilities::CrashlyticsUtility::SetInvalidWeaponIdRecovered(invalid);
  Utilities::CrashlyticsUtility::SetLastSpawnedWeaponId(id);
  Managers::InventoryManager* inventory = Managers::InventoryManager::Instance();
  return inventory != nullptr ? dynamic_cast<const T*>(inventory->GetItemData(id)) : nullptr;
}

const Models::ItemSettings* SettingsOf(Enumerations::ItemType itemType) {
  Managers::ItemManager* items = Managers::ItemManager::Instance();
  return items != nullptr ? items->GetItemSettings(itemType) : nullptr;
}

}  // namespace

const Models::WeaponItem* LevelBehaviour::GetSelectedWeapon(Enumerations::ItemType itemType) {
  const Models::ItemSettings* settings = SettingsOf(itemType);
  return SelectedItem<Models::WeaponItem>(Enumerations::ShopItemCategory::SniperGun,
                                          &Managers::PlayerData::SelectedGun, settings,
                                          settings != nullptr ? settings->defaultWeaponId : "");
}

const Models::ArmorItem* LevelBehaviour::GetSelectedArmor(Enumerations::ItemType itemType) {
  const Models::ItemSettings* settings = SettingsOf(itemType);
  return SelectedItem<Models::ArmorItem>(Enumerations::ShopItemCategory::Armor,
                                         &Managers::PlayerData::SelectedArmor, settings,
                                         settings != nullptr ? settings->defaultArmorId : "");
}

}  // namespace Behaviours
