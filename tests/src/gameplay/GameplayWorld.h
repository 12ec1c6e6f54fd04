#pragma once
// A headless world for the mission loop's tests: the virtual clock, a content
// service over a temporary content folder (every engine and game component
// registered), and player data over a memory store. Step it with Step().

#include <memory>
#include <string>

#include "GameComponents.h"
#include "content/TempContent.h"
#include "engine/content/ContentService.h"
#include "engine/core/World.h"
#include "engine/prefs/MemoryPreferenceStore.h"
#include "persistence/PlayerData.h"

namespace gameplay_testing {

class GameplayWorld {
 public:
  GameplayWorld() {
    world = std::make_unique<engine::World>();
    content = &world->AddService(
        std::make_unique<engine::ContentService>(*world, MakeGameRegistry(), folder.Root()));
    Managers::PlayerData::Install(store);
  }
  ~GameplayWorld() {
    world.reset();
    Managers::PlayerData::Uninstall();
  }

  // Writes templates/<name>.json.
  void WriteTemplate(const std::string& name, const std::string& json) const {
    folder.Write("templates/" + name + ".json", json);
  }

  // Steps `frames` frames of 1/120 s.
  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) world->StepFrame(1.0 / 120.0);
  }
  void StepSeconds(double seconds) { Step(static_cast<int>(seconds * 120.0 + 0.5)); }

  engine::testing::TempContent folder;
  engine::MemoryPreferenceStore store;
  std::unique_ptr<engine::World> world;
  engine::ContentService* content = nullptr;
};

}  // namespace gameplay_testing
