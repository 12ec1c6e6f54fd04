/*
 * Loads the level for the player's stored level number, keeps it as the current one and passes its
 * outcome on. LoadLevel() drops the old level, creates the new one from its template, publishes
 * it, initiates it, and only then listens for completion and raises LevelLoaded. The first
 * completion removes the listener, records the outcome and raises LevelCompleted; ResumeLevel()
 * listens again so the same level can finish once more. CurrentLevel and the mission record are
 * set together.
 */
#include "gameplay/level/LevelManager.h"

#include "core/EngineExtensions.h"
#include "core/ListExtensions.h"
#include "engine/content/ContentService.h"
#include "engine/core/World.h"
#include "engine/reflect/ComponentRegistry.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MaterialField.h"
#include "gameplay/level/Level.h"
#include "gameplay/level/LevelBehaviour.h"
#include "gameplay/player/PlayerController.h"
#include "persistence/PlayerData.h"

namespace Managers {

void LevelManager::Describe(engine::ComponentType<LevelManager>& type) {
  type.Field("environmentLight", &LevelManager::environmentLight);
  type.Field("skyDome", &LevelManager::skyDome);
  type.Field("levelNameList", &LevelManager::levelNameList);
  type.Field("loopedLevelNameList", &LevelManager::loopedLevelNameList);
  type.Field("themeLooks", &LevelManager::themeLooks);
  type.Operation("LoadLevel", &LevelManager::LoadLevel);
}

std::string LevelManager::LevelName(std::int32_t number) const {
  // Without a looped list the number is resolved against the designed names alone.
  if (loopedLevelNameList.empty())
    return Extensions::ListExtensions::GetLooped(levelNameList, number);
  return Extensions::ListExtensions::GetLooped(levelNameList, loopedLevelNameList, number);
}

void LevelManager::LoadLevel() {
  if (CurrentLevel) DisposeLevel();
  if (levelNameList.empty()) {
    Extensions::EngineExtensions::LogError(*this, "levelNameList is empty: no level to load");
    return;
  }
  const std::string name = LevelName(PlayerData::LastPlayedLevel());
  Behaviours::LevelBehaviour* level = CreateLevel(name);
  // A failed template falls back to the first designed level, unless that is the one that just
  // failed.
  if (level == nullptr && name != levelNameList.front()) {
    Extensions::EngineExtensions::LogError(*this, "level '" + name + "' did not load; loading '" +
                                                      levelNameList.front() + "' instead");
    level = CreateLevel(levelNameList.front());
  }
  // Done before the null check, so a failed load also clears the current level and the mission
  // record instead of leaving the old level there.
  SetCurrentLevel(level);
  if (level == nullptr) {
    Extensions::EngineExtensions::LogError(*this, "no level could be loaded");
    return;
  }
  // Initiated before LevelLoaded is raised, so listeners find the route, soldiers and final vision
  // already in place.
  level->LevelInitiate();
  level->Completed.Add(engine::Callback<bool>::Bind(this, &LevelManager::CurrentLevelOnCompleted));
  LevelLoaded.Invoke();
}

Behaviours::LevelBehaviour* LevelManager::CreateLevel(const std::string& name) {
  auto* content = GetWorld().GetService<engine::ContentService>();
  if (content == nullptr) {
    Extensions::EngineExtensions::LogError(*this,
                                           "no content service: cannot load level '" + name + "'");
    return nullptr;
  }
  engine::SceneObject* copy = content->Instantiate("LevelPrefabs/" + name);
  if (copy == nullptr) return nullptr;
  auto* level = copy->GetComponent<Behaviours::LevelBehaviour>();
  if (level == nullptr) {
    Extensions::EngineExtensions::LogError(
        *this, "template 'LevelPrefabs/" + name + "' has no LevelBehaviour on its root");
    // The copy is already in the world, so it must be destroyed here or it would stay behind with
    // no owner.
    GetWorld().Destroy(copy);
    return nullptr;
  }
  if (!copy->ActiveSelf()) copy->SetActive(true);
  return level;
}

void LevelManager::SetCurrentLevel(Behaviours::LevelBehaviour* level) {
  ReadThemeLooks();
  CurrentLevel = level;
  Mission::Record::SetLevel(level);
}

void LevelManager::ReadThemeLooks() {
  // An engaged optional means the read was attempted, not that it succeeded: the table is filled
  // in empty first, so a missing path or service is not tried again.
  if (themeLookTable_) return;
  themeLookTable_.emplace();
  auto* content = GetWorld().GetService<engine::ContentService>();
  if (themeLooks.empty() || content == nullptr) return;
  *themeLookTable_ = ThemeLookTable::Load(content->Library().Root() / themeLooks, themeLooks);
  for (const std::string& e : themeLookTable_->errors) {
    Extensions::EngineExtensions::LogError(*this, e);
  }
}

std::optional<Mission::DayLook> LevelManager::CurrentDayLook() const {
  // Only a Level carries a theme; a plain LevelBehaviour, or no level at all, yields no look.
  const auto* level = dynamic_cast<const Behaviours::Level*>(CurrentLevel.Get());
  if (level == nullptr || !themeLookTable_) return std::nullopt;
  const ThemeLook* look = themeLookTable_->Find(level->thisLevelType);
  if (look == nullptr) return std::nullopt;
  return look->Look();
}

engine::Light* LevelManager::EnvironmentLight() const {
  return environmentLight.Get();
}

void LevelManager::DisposeLevel() {
  // The player leaves its route before the level is destroyed, because the route is one of the
  // level's children and goes with it.
  if (Controller::PlayerController* player = Controller::PlayerController::player.Get()) {
    player->RestartRoute();
  }
  if (Behaviours::LevelBehaviour* level = CurrentLevel.Get()) GetWorld().Destroy(&level->Object());
}

void LevelManager::ResumeLevel() {
  if (Behaviours::LevelBehaviour* level = CurrentLevel.Get()) {
    // Puts back the listener that CurrentLevelOnCompleted() removed; call it only after a
    // completion, since the level is already being listened to before that.
    level->Completed.Add(
        engine::Callback<bool>::Bind(this, &LevelManager::CurrentLevelOnCompleted));
  }
}

void LevelManager::CurrentLevelOnCompleted(bool success) {
  if (Behaviours::LevelBehaviour* level = CurrentLevel.Get()) {
    // Removing the listener makes the first result final: a win followed by a late loss is
    // forwarded as a win only.
    level->Completed.Remove(
        engine::Callback<bool>::Bind(this, &LevelManager::CurrentLevelOnCompleted));
  }
  // Recorded before the event, so LevelCompleted listeners that read the mission record see this
  // outcome.
  Mission::Record::SetOutcome(success ? Mission::Outcome::Won : Mission::Outcome::Lost);
  LevelCompleted.Invoke(Models::LevelFinishedArgs{success});
}

}  // namespace Managers
