#pragma once
// A headless world for screen tests: tweens, the player data on a memory
// store, a game-scene module, the game's door into gameplay (the pause and
// ad rules the screens rely on are gameplay's) and helpers that build a
// screen (an object with a view and a view model, its content as a child)
// and step real time.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/prefs/MemoryPreferenceStore.h"
#include "engine/tween/TweenRunner.h"
#include "gameplay/links/GameplayCalls.h"
#include "persistence/PlayerData.h"
#include "ui/framework/AnimatedView.h"
#include "ui/framework/SimpleView.h"
#include "ui/framework/UIModule.h"
#include "ui/framework/ViewModel.h"

namespace ScreenTests {

// A screen that records what the framework does to it, in order.
template <typename TView, typename TModel>
class RecordingViewModel : public Veldmark::Core::ViewModel<TView, TModel> {
 public:
  void Bind() override { log.push_back("Bind"); }
  void Unbind() override { log.push_back("Unbind"); }
  void SetCloseAction(engine::Callback<> action) override { closeAction = std::move(action); }

  std::vector<std::string> log;
  engine::Callback<> closeAction;
};

class ScreenFixture : public ::testing::Test {
 protected:
  ScreenFixture() {
    engine::Tweens(world);
    Managers::PlayerData::Install(store);
    module = world.CreateObject("UIModule")->AddComponent<Veldmark::Core::UIModule>();
    Managers::GameplayCalls::Instance();
  }
  ~ScreenFixture() override { Managers::PlayerData::Uninstall(); }

  // An object `name` with a view of kind TView (its content a child named
  // "Content") and a TViewModel bound to it, listed in the module.
  template <typename TViewModel, typename TView = Veldmark::Views::AnimatedView>
  TViewModel* MakeScreen(const std::string& name, bool list = true) {
    engine::SceneObject* root = world.CreateObject(name);
    engine::SceneObject* content = world.CreateObject("Content", root);
    auto* view = root->AddComponent<TView>();
    view->contentRoot = content;
    auto* viewModel = root->AddComponent<TViewModel>();
    viewModel->view = view;
    if (list) module->viewModels.emplace_back(viewModel);
    return viewModel;
  }

  void Frame(double seconds = 1.0 / 60.0) { world.StepFrame(seconds); }
  // Steps frames of 1/60 s until `seconds` of real time have passed.
  void Run(double seconds) {
    for (double t = 0; t < seconds - 1e-9; t += 1.0 / 60.0) Frame();
  }
  float PauseFactor() const { return world.GetTime().PauseFactor(); }

  engine::World world;
  engine::MemoryPreferenceStore store;
  Veldmark::Core::UIModule* module = nullptr;
};

}  // namespace ScreenTests
