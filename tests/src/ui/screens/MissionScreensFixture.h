#pragma once
// The game interface as the game builds it (ui/GameInterface with every
// screen, fonts, the player data on a memory store), headless at the
// 1920x1080 reference size, with the helpers the bot would use: what is on
// screen, by object name, and taps that go through the canvas's touch path.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "GameComponents.h"
#include "engine/reflect/ComponentRegistry.h"
#include "engine/content/ContentLibrary.h"
#include "engine/EngineComponents.h"
#include "engine/core/World.h"
#include "engine/prefs/MemoryPreferenceStore.h"
#include "engine/tween/TweenRunner.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/UiRect.h"
#include "persistence/PlayerData.h"
#include "../../services/ads/ScriptedAds.h"
#include "gameplay/links/GameplayCalls.h"
#include "ui/UIManager.h"
#include "ui/framework/UIModule.h"

namespace ScreenTests {

class MissionScreensFixture : public ::testing::Test {
 protected:
  MissionScreensFixture() : library(registry, SNIPER_SOURCE_DIR "/content") {
    engine::ui::CanvasSettings settings;
    settings.screenSize = {1920.0f, 1080.0f};
    settings.fontFolder = SNIPER_SOURCE_DIR "/content/fonts";
    canvas = &world.AddService(std::make_unique<engine::ui::CanvasSystem>(world, settings));
    engine::Tweens(world);
    engine::RegisterEngineComponents(registry);
    RegisterGameComponents(registry);
    Managers::PlayerData::Install(store);
    ads.emplace(world);
    Managers::GameplayCalls::Instance();  // the screens' door, as the app makes it
  }
  ~MissionScreensFixture() override { Managers::PlayerData::Uninstall(); }

  // Copies the game interface and sets it up as the game scene does (the
  // game manager sets it up itself: `initialize` false).
  void Build(bool initialize = true) {
    root = library.Instantiate("ui/GameInterface", world);
    ASSERT_NE(root, nullptr);
    ui = root->GetComponent<Managers::UIManager>();
    ASSERT_NE(ui, nullptr);
    if (initialize) ui->InitializeUi();
    Frame();
  }

  // One frame of the virtual clock (1/120 s), which also moves the wall
  // clock that countdowns read.
  void Frame() { world.StepFrame(); }
  void Run(double seconds) {
    for (double t = 0; t < seconds - 1e-9; t += 1.0 / 120.0) Frame();
  }

  // The visible element of that object name, if any.
  std::optional<engine::ui::VisibleElement> Find(const std::string& name) {
    for (auto& e : canvas->VisibleElements()) {
      if (e.name == name) return e;
    }
    return std::nullopt;
  }
  bool Shows(const std::string& name) { return Find(name).has_value(); }
  std::string TextOf(const std::string& name) {
    auto e = Find(name);
    return e ? e->text : "<not shown>";
  }
  std::string PictureOf(const std::string& name) {
    auto e = Find(name);
    return e ? e->picture : "<not shown>";
  }
  // Taps the element as a player would; false when it is not on screen.
  bool Tap(const std::string& name) {
    auto e = Find(name);
    if (!e || !e->rect) return false;
    const bool tapped = canvas->TapElement(*e->rect);
    Frame();
    return tapped;
  }
  bool Interactable(const std::string& name) {
    auto e = Find(name);
    return e && e->interactable;
  }
  template <typename T>
  T* Screen() {
    return Veldmark::Core::UIModule::Instance()->Get<T>();
  }

  engine::World world;
  engine::ComponentRegistry registry;
  engine::ContentLibrary library;
  engine::MemoryPreferenceStore store;
  engine::ui::CanvasSystem* canvas = nullptr;
  std::optional<AdTests::ScriptedAds> ads;  // every load waits for the test
  engine::SceneObject* root = nullptr;
  Managers::UIManager* ui = nullptr;
};

}  // namespace ScreenTests
