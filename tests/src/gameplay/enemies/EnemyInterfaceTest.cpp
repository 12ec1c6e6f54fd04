/*
 * Checks three pieces of the enemy display, each on a few objects built by hand: the marker over a
 * target, the row of enemy icons, and the draw order of materials. The marker and the render
 * queues do their work in the frame step, so their tests set fields, step once and read the
 * result. The icon row reacts directly to calls and needs no step.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiRect.h"
#include "gameplay/enemies/EnemyUIController.h"
#include "gameplay/enemies/SetRenderQueue.h"
#include "gameplay/enemies/TargetIndicatorView.h"

namespace {

// Between the limits the scale is distance / 35: 34 gives about 0.97 and 15, still included, about
// 0.43. Below 15 it drops to 0, and beyond 35 it is 1.
TEST(TargetIndicatorView, ShrinksWithin35UnitsAndVanishesWithin15) {
  engine::World world;
  engine::SceneObject* player = world.CreateObject("Player");
  engine::SceneObject* target = world.CreateObject("Target");
  engine::SceneObject* marker = world.CreateObject("Marker");
  auto* rect = marker->AddComponent<engine::ui::UiRect>();
  auto* view = marker->AddComponent<Views::TargetIndicatorView>();
  view->player = player;
  view->target = target;
  struct Case {
    float distance;
    float scale;
  };
  // The order matters for the last case. At exactly 35 neither rule applies, so the marker keeps
  // the 0 it got at 14.9.
  for (Case c : {Case{50, 1}, Case{34, 34.0f / 35}, Case{15, 15.0f / 35}, Case{14.9f, 0},
                 Case{35, 0} /* exactly 35: left as it was */}) {
    SCOPED_TRACE(c.distance);
    // The player stays at the origin, so z alone is the distance.
    target->GetTransform().SetPosition({0, 0, c.distance});
    world.StepFrame(1.0 / 60.0);
    EXPECT_NEAR(rect->scale.x, c.scale, 1e-5f);
    EXPECT_NEAR(rect->scale.y, c.scale, 1e-5f);
  }
}

// Once a target is set, the image takes the whole of indicatorImageColor, so its alpha returns
// along with the red.
TEST(TargetIndicatorView, WithoutATargetTheMarkerIsTransparent) {
  engine::World world;
  engine::SceneObject* marker = world.CreateObject("Marker");
  marker->AddComponent<engine::ui::UiRect>();
  auto* image = world.CreateObject("Image", marker)->AddComponent<engine::ui::Image>();
  auto* view = marker->AddComponent<Views::TargetIndicatorView>();
  view->indicatorImage = image;
  world.StepFrame(1.0 / 60.0);
  EXPECT_FLOAT_EQ(image->color.a, 0.0f);
  view->target = marker;
  view->indicatorImageColor = {1, 0, 0, 1};
  world.StepFrame(1.0 / 60.0);
  EXPECT_FLOAT_EQ(image->color.a, 1.0f);
  EXPECT_FLOAT_EQ(image->color.g, 0.0f);
}

TEST(EnemyUIController, ShowsTheCountAndTicksInOrder) {
  engine::World world;
  auto* tally = world.CreateObject("Tally")->AddComponent<Controller::EnemyUIController>();
  tally->tickIcon = "tick";
  for (int i = 0; i < 3; ++i) {
    auto* image = world.CreateObject("Icon", &tally->Object())->AddComponent<engine::ui::Image>();
    // The same image goes into both lists: one is used to show or hide its object, the other to
    // change its picture.
    tally->enemysIcon.emplace_back(image);
    tally->enemysSprite.emplace_back(image);
  }
  // With three icons and a count of 2, the first two are shown and the third is hidden.
  tally->SetTotalCount(2);
  EXPECT_TRUE(tally->enemysIcon[1]->Object().ActiveSelf());
  EXPECT_FALSE(tally->enemysIcon[2]->Object().ActiveSelf());
  tally->TickEnemy();
  EXPECT_EQ(tally->enemysSprite[0]->picture, "tick");
  EXPECT_EQ(tally->x, 1);

  engine::LogCapture log;
  // A count larger than the icon list is reported with both numbers, and the progress made so far
  // is reset all the same.
  tally->SetTotalCount(5);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "5 enemies but 3 icons"));
  EXPECT_EQ(tally->x, 0);
}

// The single queue is applied first and the list after it, so the first material ends at 2000 and
// not at 3000. The list has two entries for three materials, and the third keeps -1.
TEST(SetRenderQueue, TheFirstMaterialTakesTheQueueThenTheListFillsIn) {
  engine::World world;
  engine::SceneObject* object = world.CreateObject("Prop");
  auto* renderer = object->AddComponent<engine::MeshRenderer>();
  for (int i = 0; i < 3; ++i) renderer->materials.push_back(std::make_shared<engine::Material>());
  auto* order = object->AddComponent<Behaviours::SetRenderQueue>();
  order->queue = 3000;
  order->queues = {2000, 2100};
  world.StepFrame(1.0 / 60.0);
  EXPECT_EQ(renderer->materials[0]->renderQueue, 2000);
  EXPECT_EQ(renderer->materials[1]->renderQueue, 2100);
  EXPECT_EQ(renderer->materials[2]->renderQueue, -1);
}

}  // namespace
