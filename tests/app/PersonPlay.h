#pragma once
// The game as a person plays it, for the tests that drive it through the
// events a mouse and a keyboard make: person::Game starts the game's own
// world (as the headless game builds it, on the virtual clock, over the
// repository's content) in a fresh data folder of its own, with a scripted
// input beside the game's, steps it (frames, real seconds, a condition with
// a time limit, the wait for the first cover), finds and taps what shows on
// screen, and quits it cleanly, so that everything the game saves as it
// quits is saved. It can be started again on the same folder, as a player
// starts the game again.
//
// The options are set before Start (headless, seed 3 and the folders are
// the defaults); the world and the script are there between Start and Stop.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "CommandLine.h"
#include "GameApp.h"
#include "engine/core/World.h"
#include "engine/input/ScriptedInput.h"
#include "engine/math/Vec2.h"
#include "engine/platform/DataFolder.h"
#include "engine/render/Screen.h"
#include "engine/ui/CanvasSystem.h"
#include "gameplay/enemies/EnemyManager.h"
#include "gameplay/player/PlayerController.h"
#include "support/TempFolder.h"

namespace person {

class Game {
 public:
  Game() {
    options.headless = true;
    options.seed = 3;
    options.dataDir = folder_.Path().string();
    options.contentDir = SNIPER_SOURCE_DIR "/content";
  }
  ~Game() { Stop(); }
  Game(const Game&) = delete;
  Game& operator=(const Game&) = delete;

  // How the game is started; read by each Start.
  app::Options options;

  // Starts the game on the data folder, as a player starts it; false (with
  // the test failed) when its world cannot be built.
  [[nodiscard]] bool Start() {
    const auto data = engine::DataFolder::Open(folder_.Path());
    if (!data) {
      ADD_FAILURE() << "the data folder " << folder_.Path() << " cannot be opened";
      return false;
    }
    world_ = app::CreateGameWorld(options, /*realTime=*/false, *data);
    if (!world_) {
      ADD_FAILURE() << "the game's world cannot be built";
      return false;
    }
    script_ = &world_->AddService(std::make_unique<engine::ScriptedInput>());
    return true;
  }
  // Quits the game (everything it saves as it quits is saved); nothing when
  // it is not running.
  void Stop() {
    if (!world_) return;
    world_->Quit();
    world_.reset();
    script_ = nullptr;
  }

  engine::World& World() const { return *world_; }
  engine::ScriptedInput& Script() const { return *script_; }
  const engine::testing::TempFolder& Folder() const { return folder_; }

  // --- Stepping ---------------------------------------------------------------
  void StepFrames(int frames = 1) {
    for (int i = 0; i < frames; ++i) world_->StepFrame();
  }
  void StepSeconds(double seconds) {
    const double end = world_->GetTime().RealTime() + seconds;
    while (world_->GetTime().RealTime() < end) world_->StepFrame();
  }
  // Steps until `done` holds or `seconds` of real time have passed; whether
  // it holds.
  bool StepUntil(const std::function<bool()>& done, double seconds) {
    const double end = world_->GetTime().RealTime() + seconds;
    while (world_->GetTime().RealTime() < end) {
      if (done()) return true;
      world_->StepFrame();
    }
    return done();
  }
  // Steps until the player has gun control at a cover with soldiers alive
  // (60 s at most).
  bool StepToFirstCover() {
    return StepUntil(
        [] {
          const auto* player = Controller::PlayerController::player.Get();
          const auto* enemies = Managers::EnemyManager::FindInstance();
          return player != nullptr && player->isGunControl && enemies != nullptr &&
                 enemies->LiveEnemyCount() > 0;
        },
        60);
  }

  // --- The screen -------------------------------------------------------------
  engine::Vec2 Centre() const {
    const engine::Screen& screen = engine::Screen::In(*world_);
    return {static_cast<float>(screen.Width()) * 0.5f, static_cast<float>(screen.Height()) * 0.5f};
  }
  // The interface element of that name as it shows now, if it shows.
  std::optional<engine::ui::VisibleElement> Find(const std::string& name) const {
    for (auto& e : world_->GetService<engine::ui::CanvasSystem>()->VisibleElements()) {
      if (e.name == name) return e;
    }
    return std::nullopt;
  }
  // A tap on the element, halfway up and at `across` of its width: down in
  // one frame, up in the next.
  void Tap(const engine::ui::VisibleElement& e, float across = 0.5f) {
    const engine::Vec2 at{e.screenRect.x + e.screenRect.width * across,
                          e.screenRect.y + e.screenRect.height * 0.5f};
    script_->After(0, engine::InputEvent::TouchDown(at));
    StepFrames();
    script_->After(0, engine::InputEvent::TouchUp(at));
    StepFrames();
  }
  // The same on the element of that name; false when it does not show.
  bool Tap(const std::string& name, float across = 0.5f) {
    const auto e = Find(name);
    if (!e) return false;
    Tap(*e, across);
    return true;
  }

 private:
  engine::testing::TempFolder folder_;
  std::unique_ptr<engine::World> world_;
  engine::ScriptedInput* script_ = nullptr;
};

}  // namespace person
