#pragma once
// A headless world with a canvas system (the shipped fonts loaded) and one
// root canvas, plus helpers to build elements and step frames.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/UiRect.h"

namespace engine::ui {

inline CanvasSettings TestCanvasSettings(Vec2 screen = {1920.0f, 1080.0f}) {
  CanvasSettings settings;
  settings.screenSize = screen;
  settings.fontFolder = SNIPER_SOURCE_DIR "/content/fonts";
  return settings;
}

class UiFixture : public ::testing::Test {
 protected:
  UiFixture() : ui(world.AddService(std::make_unique<CanvasSystem>(world, TestCanvasSettings()))) {
    SceneObject* root = world.CreateObject("Canvas");
    canvas = root->AddComponent<Canvas>();
  }

  // A child element of `parent` (the canvas when null) pinned at the
  // canvas-unit rect (x, y, w, h) of a parent anchored at its bottom left.
  UiRect* Element(const std::string& name, Rect r, SceneObject* parent = nullptr) {
    SceneObject* o = world.CreateObject(name, parent != nullptr ? parent : &canvas->Object());
    UiRect* rect = o->AddComponent<UiRect>();
    rect->Place({0.0f, 0.0f}, {r.width, r.height}, {r.x, r.y}, {0.0f, 0.0f});
    return rect;
  }
  template <typename T>
  T* Add(UiRect* rect) {
    return rect->Object().AddComponent<T>();
  }
  void Frame(double seconds = 1.0 / 120.0) { world.StepFrame(seconds); }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) Frame();
  }

  World world;
  CanvasSystem& ui;
  Canvas* canvas = nullptr;
};

}  // namespace engine::ui
