/*
 * Builds the game's interface from its shipped template in a world without a window and checks
 * that the loaded parts are connected and laid out as the code expects. The fixture sets up what
 * the template needs: a canvas of 1920 by 1080, the tweens, the registered components and player
 * data on a memory store. The tests then create the interface through a content library, reach its
 * parts through the UIManager on the root object, and step frames so that fades and layout take
 * effect before they look at the canvas.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "GameComponents.h"
#include "engine/reflect/ComponentRegistry.h"
#include "engine/content/ContentLibrary.h"
#include "engine/EngineComponents.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/prefs/MemoryPreferenceStore.h"
#include "engine/tween/TweenRunner.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/OpacityGroup.h"
#include "engine/ui/UiRect.h"
#include "persistence/PlayerData.h"
#include "ui/UIManager.h"

namespace {

class LayoutTemplatesTest : public ::testing::Test {
 protected:
  LayoutTemplatesTest() {
    engine::ui::CanvasSettings settings;
    settings.screenSize = {1920.0f, 1080.0f};
    settings.fontFolder = SNIPER_SOURCE_DIR "/content/fonts";
    canvas = &world.AddService(std::make_unique<engine::ui::CanvasSystem>(world, settings));
    engine::Tweens(world);
    engine::RegisterEngineComponents(registry);
    RegisterGameComponents(registry);
    Managers::PlayerData::Install(store);
  }
  // Player data was installed on `store`, a member that is destroyed after this body, so it is
  // uninstalled while the store still exists.
  ~LayoutTemplatesTest() override { Managers::PlayerData::Uninstall(); }

  engine::World world;
  engine::ComponentRegistry registry;
  engine::MemoryPreferenceStore store;
  engine::ui::CanvasSystem* canvas = nullptr;
};

TEST_F(LayoutTemplatesTest, TheGameInterfaceWiresTheManagerToItsParts) {
  engine::ContentLibrary library(registry, SNIPER_SOURCE_DIR "/content");
  engine::LogCapture log;
  engine::SceneObject* root = library.Instantiate("ui/GameInterface", world);
  ASSERT_NE(root, nullptr);
  // An empty log means the template loaded without complaint. The text after << is evaluated only
  // when the check fails, so front() is not called on an empty list.
  EXPECT_TRUE(log.Lines().empty()) << log.Lines().front().text;

  auto* ui = root->GetComponent<Managers::UIManager>();
  ASSERT_NE(ui, nullptr);
  ASSERT_TRUE(ui->_fade);
  ASSERT_TRUE(ui->crossHair);
  ASSERT_TRUE(ui->InGamePanel);
  EXPECT_EQ(ui->crossHair->Name(), "CrossHair");
  EXPECT_FALSE(ui->_fade->Object().ActiveSelf()) << "the fade is hidden while clear";
  EXPECT_FALSE(ui->crossHair->ActiveSelf()) << "shown only through the scope";
  EXPECT_EQ(Managers::UIManager::Instance(), ui);

  // Faded out and back in over a frame or two, as between missions.
  int done = 0;
  // FadeIn brings in the cover, not the game: alpha goes to 1 and the screen is hidden. FadeOut
  // below clears it and deactivates the object again.
  ui->FadeIn(
      {}, [&] { ++done; }, 0.05f);
  // Ten frames are about 0.17 s, well over the 0.05 s of the fade, and the count shows that the
  // callback ran once and not in each later frame.
  for (int i = 0; i < 10; ++i) world.StepFrame(1.0 / 60.0);
  EXPECT_EQ(done, 1);
  EXPECT_FLOAT_EQ(ui->_fade->alpha, 1.0f);
  EXPECT_TRUE(canvas->IsOverInterface({960, 540})) << "a fade takes every touch";
  ui->FadeOut(
      {}, [&] { ++done; }, 0.05f);
  for (int i = 0; i < 10; ++i) world.StepFrame(1.0 / 60.0);
  EXPECT_EQ(done, 2);
  EXPECT_FALSE(ui->_fade->Object().ActiveSelf());
}

TEST_F(LayoutTemplatesTest, TheCrossHairShowsTheScopeAndLetsAimingTouchesThrough) {
  engine::ContentLibrary library(registry, SNIPER_SOURCE_DIR "/content");
  engine::SceneObject* root = library.Instantiate("ui/GameInterface", world);
  ASSERT_NE(root, nullptr);
  auto* ui = root->GetComponent<Managers::UIManager>();
  // The cross hair starts hidden, so it is switched on and given a frame before the canvas is
  // asked what is visible.
  ui->crossHair->SetActive(true);
  world.StepFrame(1.0 / 60.0);

  std::vector<std::string> pictures;
  for (const auto& element : canvas->VisibleElements(ui->crossHair.Get())) {
    pictures.push_back(element.picture);
  }
  EXPECT_NE(std::find(pictures.begin(), pictures.end(), "scope_mask"), pictures.end());
  EXPECT_NE(std::find(pictures.begin(), pictures.end(), "reticle_mildot"), pictures.end());
  // The middle of the scope, a point in the left bar (50 is below 420) and one near the top edge
  // of the scope.
  for (engine::Vec2 point :
       {engine::Vec2{960, 540}, engine::Vec2{50, 540}, engine::Vec2{960, 20}}) {
    EXPECT_FALSE(canvas->IsOverInterface(point)) << point.x << ", " << point.y;
  }
  // The scope square sits in the middle; the bars fill the sides.
  const engine::Rect scope =
      ui->crossHair->FindChild("Scope")->GetComponent<engine::ui::UiRect>()->CanvasRect();
  // A square of the full height, 1080, leaves (1920 - 1080) / 2 = 420 on either side, which is
  // also the width of the left bar.
  EXPECT_EQ(scope, (engine::Rect{420, 0, 1080, 1080}));
  const engine::Rect left =
      ui->crossHair->FindChild("LeftBar")->GetComponent<engine::ui::UiRect>()->CanvasRect();
  EXPECT_EQ(left, (engine::Rect{0, 0, 420, 1080}));
}

}  // namespace
