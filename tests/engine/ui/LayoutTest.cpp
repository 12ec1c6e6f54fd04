/*
 * Checks the geometry and visibility rules of the UI: canvas scaling, rect placement, vertical
 * stacking, draw order, opacity and masks. Most tests build a small tree of elements, run Layout
 * and compare rects in canvas units or screen pixels; others read the draw list or hit-test a
 * point. Coordinates start at the bottom left with y going up. Rects are results of the last
 * layout pass, so a test that changes a field lays out again before it reads them.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/OpacityGroup.h"
#include "engine/ui/VerticalLayout.h"

namespace engine::ui {
namespace {

// Compares field by field with a small tolerance, so rounding in the float arithmetic passes and a
// failure names the field that is off.
void ExpectRect(Rect actual, Rect expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-3f);
  EXPECT_NEAR(actual.y, expected.y, 1e-3f);
  EXPECT_NEAR(actual.width, expected.width, 1e-3f);
  EXPECT_NEAR(actual.height, expected.height, 1e-3f);
}

// A screen size in pixels, the width-to-height blend and the scale factor expected from them. The
// Expand test leaves match at 0, as its mode is set separately.
struct ScaleCase {
  Vec2 screen;
  float match;
  float scale;
};

// The two ratios to the 1920x1080 reference are blended geometrically: width ratio to the power (1
// - match) times height ratio to the power match. For 2400x1080 the ratios are 1.25 and 1, so
// match 0.5 gives sqrt(1.25) = 1.118034, where a plain average would give 1.125.
TEST(CanvasScale, FollowsTheScreenBetweenWidthAndHeight) {
  const ScaleCase cases[] = {
      {{1920, 1080}, 0.5f, 1.0f},      {{960, 540}, 0.0f, 0.5f},   {{960, 540}, 1.0f, 0.5f},
      {{2400, 1080}, 0.0f, 1.25f},     {{2400, 1080}, 1.0f, 1.0f}, {{2400, 1080}, 0.5f, 1.118034f},
      {{3840, 1080}, 0.5f, 1.414214f},
  };
  for (const ScaleCase& c : cases) {
    World world;
    auto& ui = world.AddService(
        std::make_unique<CanvasSystem>(world, CanvasSettings{c.screen, "", false}));
    Canvas* canvas = world.CreateObject("Canvas")->AddComponent<Canvas>();
    canvas->matchWidthOrHeight = c.match;
    ui.Layout();
    EXPECT_NEAR(canvas->ScaleFactor(), c.scale, 1e-4f) << c.screen.x << "x" << c.screen.y;
    // The canvas covers the screen exactly, in its own units.
    ExpectRect(canvas->Rect().ScreenRect(), {0, 0, c.screen.x, c.screen.y});
    EXPECT_NEAR(canvas->Rect().Size().x * c.scale, c.screen.x, 1e-2f);
  }
}

// Expand: the smaller ratio, so the reference layout fits whole on a
// portrait or ultra-wide screen.
TEST(CanvasScale, ExpandFitsTheReferenceOnBothAxes) {
  // For 720x1280 the ratios are 0.375 and about 1.185. The smaller wins, so the canvas is 1920
  // units wide and about 3413 high: the spare room goes to the axis that did not limit the scale.
  const ScaleCase cases[] = {
      {{1920, 1080}, 0, 1.0f},   {{720, 1280}, 0, 0.375f}, {{2560, 1080}, 0, 1.0f},
      {{1280, 720}, 0, 0.6667f}, {{3840, 2160}, 0, 2.0f},
  };
  for (const ScaleCase& c : cases) {
    World world;
    auto& ui = world.AddService(
        std::make_unique<CanvasSystem>(world, CanvasSettings{c.screen, "", false}));
    Canvas* canvas = world.CreateObject("Canvas")->AddComponent<Canvas>();
    canvas->screenMatchMode = Canvas::ScreenMatchMode::Expand;
    ui.Layout();
    EXPECT_NEAR(canvas->ScaleFactor(), c.scale, 1e-4f) << c.screen.x << "x" << c.screen.y;
    EXPECT_GE(canvas->Rect().Size().x, 1920.0f - 0.01f);
    EXPECT_GE(canvas->Rect().Size().y, 1080.0f - 0.01f);
  }
}

class LayoutTest : public UiFixture {};

TEST_F(LayoutTest, AnchorsPivotPositionAndSizePlaceTheRect) {
  struct Case {
    const char* name;
    Vec2 anchorMin, anchorMax, pivot, position, size;
    Rect expected;  // canvas units on the 1920x1080 canvas
  };
  // The anchors mark out a region of the parent, size is added to that region's size, and position
  // moves the pivot from the matching point of the region. For "stretched with insets" the width
  // is 1920 - 40 = 1880 and the pivot lies at 960 - 10 = 950, so the left edge is 950 - 940 = 10.
  // In the last case the width is clamped to 0 before the pivot offset is taken, which leaves x at
  // 960 and not 970.
  const Case cases[] = {
      {"centred",
       {0.5f, 0.5f},
       {0.5f, 0.5f},
       {0.5f, 0.5f},
       {0, 0},
       {200, 100},
       {860, 490, 200, 100}},
      {"top right corner", {1, 1}, {1, 1}, {1, 1}, {-10, -10}, {100, 50}, {1810, 1020, 100, 50}},
      {"bottom left, pivot centre",
       {0, 0},
       {0, 0},
       {0.5f, 0.5f},
       {100, 100},
       {50, 50},
       {75, 75, 50, 50}},
      {"stretched with insets",
       {0, 0},
       {1, 1},
       {0.5f, 0.5f},
       {-10, -10},
       {-40, -60},
       {10, 20, 1880, 1020}},
      {"middle half, shorter",
       {0.25f, 0},
       {0.75f, 1},
       {0.5f, 0},
       {0, 50},
       {0, -100},
       {480, 50, 960, 980}},
      {"negative size clamps to empty",
       {0.5f, 0.5f},
       {0.5f, 0.5f},
       {0.5f, 0.5f},
       {0, 0},
       {-20, 10},
       {960, 535, 0, 10}},
  };
  for (const Case& c : cases) {
    SceneObject* o = world.CreateObject(c.name, &canvas->Object());
    UiRect* r = o->AddComponent<UiRect>();
    r->anchorMin = c.anchorMin;
    r->anchorMax = c.anchorMax;
    r->pivot = c.pivot;
    r->position = c.position;
    r->size = c.size;
    ui.Layout();
    SCOPED_TRACE(c.name);
    ExpectRect(r->CanvasRect(), c.expected);
    // At this screen size one canvas unit is one pixel, so both rects must agree.
    ExpectRect(r->ScreenRect(), c.expected);
  }
}

TEST_F(LayoutTest, StretchInsetsAndNestedRectsFollowTheirParents) {
  UiRect* panel = Element("Panel", {100, 100, 800, 600});
  SceneObject* inner = world.CreateObject("Inner", &panel->Object());
  UiRect* fill = inner->AddComponent<UiRect>();
  // The insets run left, bottom, right, top: the width is 800 - 10 - 30 = 760 and the height 600 -
  // 20 - 40 = 540.
  fill->Stretch(10, 20, 30, 40);
  ui.Layout();
  ExpectRect(fill->CanvasRect(), {110, 120, 760, 540});
  // Moving the parent moves the child with it.
  panel->position = {200, 100};
  ui.Layout();
  ExpectRect(fill->CanvasRect(), {210, 120, 760, 540});
}

TEST_F(LayoutTest, ScaleScalesTheElementAndItsChildrenAboutThePivot) {
  UiRect* panel = Element("Panel", {0, 0, 200, 100});
  panel->Place({0.5f, 0.5f}, {200, 100});  // centred at (960, 540)
  panel->scale = {2.0f, 2.0f};
  UiRect* child = Element("Child", {10, 10, 20, 20}, &panel->Object());
  ui.Layout();
  // Growth is about the centre pivot, so the doubled panel reaches 200 units left and right of x
  // 960 and 100 above and below y 540.
  ExpectRect(panel->CanvasRect(), {760, 440, 400, 200});
  // The child sits 10 units in from the panel's bottom left, doubled.
  ExpectRect(child->CanvasRect(), {780, 460, 40, 40});
  EXPECT_FLOAT_EQ(child->ScreenScale().x, 2.0f);
  // Screen points map back into the child's own units.
  const Vec2 local = child->ScreenToLocal({800, 480});
  EXPECT_NEAR(local.x, 10.0f, 1e-3f);  // the child's pivot is its bottom left
  EXPECT_NEAR(local.y, 10.0f, 1e-3f);
}

TEST_F(LayoutTest, ScreenRectsScaleWithTheScreen) {
  // Half the reference size on both axes gives a scale of 0.5: canvas rects keep their values
  // while screen rects halve.
  ui.SetScreenSize({960, 540});
  UiRect* r = Element("Box", {100, 200, 300, 100});
  ui.Layout();
  ExpectRect(r->CanvasRect(), {100, 200, 300, 100});
  ExpectRect(r->ScreenRect(), {50, 100, 150, 50});
}

TEST_F(LayoutTest, InactiveAndUnplacedObjectsAreNotLaidOut) {
  UiRect* shown = Element("Shown", {0, 0, 10, 10});
  UiRect* hidden = Element("Hidden", {0, 0, 10, 10});
  hidden->Object().SetActive(false);
  SceneObject* plain = world.CreateObject("NoRect", &canvas->Object());
  // This element is active and has its own rect, but its parent has none, which breaks the chain
  // of rects up to the canvas.
  UiRect* under = Element("UnderPlain", {0, 0, 10, 10}, plain);
  ui.Layout();
  EXPECT_TRUE(shown->IsLaidOut());
  EXPECT_FALSE(hidden->IsLaidOut());
  EXPECT_FALSE(under->IsLaidOut());
}

TEST_F(LayoutTest, VerticalLayoutStacksChildrenFromTheTop) {
  UiRect* list = Element("List", {100, 100, 400, 600});
  auto* layout = Add<VerticalLayout>(list);
  layout->spacing = 10;
  // The padding order is left, right, top, bottom, unlike the insets of Stretch.
  layout->padding = {20, 30, 40, 50};
  UiRect* a = Element("A", {0, 0, 100, 50}, &list->Object());
  UiRect* gone = Element("Gone", {0, 0, 100, 500}, &list->Object());
  // An inactive child takes neither height nor spacing; the 500 units of this one would otherwise
  // push B far down.
  gone->Object().SetActive(false);
  UiRect* b = Element("B", {0, 0, 120, 80}, &list->Object());
  b->pivot = {0.5f, 0.5f};  // the pivot does not change where a child goes
  ui.Layout();
  // Top edge at 700, padding top 40.
  ExpectRect(a->CanvasRect(), {120, 610, 100, 50});
  // B goes below A and one gap: 610 - 10 - 80 = 520.
  ExpectRect(b->CanvasRect(), {120, 520, 120, 80});
  EXPECT_FLOAT_EQ(layout->StackHeight(), 40 + 50 + 10 + 80 + 50);

  layout->childAlignment = VerticalLayout::Horizontal::Right;
  layout->stackAlignment = VerticalLayout::Vertical::Bottom;
  ui.Layout();
  // The inner width runs from x 120 to 470; the stack (230 with padding) sits
  // at the bottom.
  ExpectRect(b->CanvasRect(), {350, 150, 120, 80});

  layout->controlChildWidth = true;
  ui.Layout();
  // The width of A becomes the whole inner width, 400 - 20 - 30 = 350. Its height stays 50, and it
  // sits one gap above B: 150 + 80 + 10 = 240.
  ExpectRect(a->CanvasRect(), {120, 240, 350, 50});
}

// The inner height must be known before the outer stack is summed. Inner comes to 4 + 3 * 20 = 64
// and outer to 64 + 5 + 30 = 99; with the inner's starting height of 10, outer would come to only
// 45.
TEST_F(LayoutTest, FittingLayoutsSizeTheirOwnHeightNestedOnesFirst) {
  UiRect* outer = Element("Outer", {0, 0, 500, 10});
  auto* outerLayout = Add<VerticalLayout>(outer);
  outerLayout->fitHeight = true;
  outerLayout->spacing = 5;
  UiRect* inner = Element("Inner", {0, 0, 500, 10}, &outer->Object());
  auto* innerLayout = Add<VerticalLayout>(inner);
  innerLayout->fitHeight = true;
  innerLayout->padding.top = 4;
  for (int i = 0; i < 3; ++i) Element("Row", {0, 0, 100, 20}, &inner->Object());
  Element("Tail", {0, 0, 100, 30}, &outer->Object());
  ui.Layout();
  EXPECT_FLOAT_EQ(inner->Size().y, 64.0f);
  EXPECT_FLOAT_EQ(outer->Size().y, 64.0f + 5.0f + 30.0f);
}

TEST_F(LayoutTest, DrawOrderIsHierarchyOrderThenSiblingOrderThenCanvasLayers) {
  UiRect* back = Element("Back", {0, 0, 100, 100});
  Add<Image>(back);
  UiRect* backChild = Element("BackChild", {0, 0, 50, 50}, &back->Object());
  Add<Image>(backChild);
  UiRect* front = Element("Front", {0, 0, 100, 100});
  Add<Image>(front);

  // Rebuilds the draw list on each call, so it reflects the tree as it is now. A command holds a
  // handle to its UiRect, which is looked up to get the object's name.
  auto order = [&] {
    std::vector<std::string> names;
    for (const DrawCommand& c : ui.BuildDrawList().Commands()) {
      names.push_back(static_cast<UiRect*>(ObjectTable::Find(c.element))->Object().Name());
    }
    return names;
  };
  EXPECT_EQ(order(), (std::vector<std::string>{"Back", "BackChild", "Front"}));
  // All three rects contain this point; the one drawn last takes the hit.
  EXPECT_EQ(ui.HitTest({10, 10}), front);

  front->Object().SetAsFirstSibling();
  EXPECT_EQ(order(), (std::vector<std::string>{"Front", "Back", "BackChild"}));
  EXPECT_EQ(ui.HitTest({10, 10}), backChild);

  // A second root canvas with a higher sort order draws on top; a nested
  // canvas that overrides sorting forms its own layer.
  SceneObject* popupRoot = world.CreateObject("PopupCanvas");
  popupRoot->AddComponent<Canvas>()->sortOrder = 10;
  UiRect* popup = Element("Popup", {0, 0, 100, 100}, popupRoot);
  Add<Image>(popup);
  SceneObject* layerObject = world.CreateObject("Layer", &back->Object());
  Canvas* layer = layerObject->AddComponent<Canvas>();
  // The layer sits under Back, which draws early, yet its order of 20 puts its content above the
  // popup's 10.
  layer->overrideSorting = true;
  layer->sortOrder = 20;
  layer->Rect().Stretch();
  UiRect* onLayer = Element("OnLayer", {0, 0, 10, 10}, layerObject);
  Add<Image>(onLayer);
  EXPECT_EQ(order(), (std::vector<std::string>{"Front", "Back", "BackChild", "Popup", "OnLayer"}));
  EXPECT_EQ(ui.HitTest({5, 5}), onLayer);
  // This point is outside the 10x10 OnLayer, so the hit falls through to the next layer down.
  EXPECT_EQ(ui.HitTest({50, 50}), popup);
}

TEST_F(LayoutTest, OpacityGroupsMultiplyUnlessTheyIgnoreTheirParents) {
  UiRect* panel = Element("Panel", {0, 0, 100, 100});
  Add<OpacityGroup>(panel)->alpha = 0.5f;
  UiRect* inner = Element("Inner", {0, 0, 50, 50}, &panel->Object());
  auto* innerGroup = Add<OpacityGroup>(inner);
  innerGroup->alpha = 0.5f;
  auto* image = Add<Image>(inner);
  image->color = {1, 0, 0, 0.8f};
  const DrawList& list = ui.BuildDrawList();
  ASSERT_EQ(list.Size(), 1u);
  // The image's own alpha is multiplied by both groups: 0.8 * 0.5 * 0.5 = 0.2. Only alpha is
  // affected, so red stays at 1.
  EXPECT_NEAR(list.Commands()[0].color.a, 0.8f * 0.25f, 1e-5f);
  EXPECT_FLOAT_EQ(list.Commands()[0].color.r, 1.0f);

  innerGroup->ignoreParentGroups = true;
  EXPECT_NEAR(ui.BuildDrawList().Commands()[0].color.a, 0.8f * 0.5f, 1e-5f);
  innerGroup->alpha = 0.0f;
  // A fully transparent element yields no draw command at all.
  EXPECT_TRUE(ui.BuildDrawList().Empty());
}

TEST_F(LayoutTest, MasksClipTheirChildrenAndNest) {
  UiRect* viewport = Element("Viewport", {100, 100, 200, 200});
  Add<Mask>(viewport);
  UiRect* inner = Element("Inner", {50, 50, 200, 200}, &viewport->Object());
  Add<Mask>(inner);
  UiRect* leaf = Element("Leaf", {-100, -100, 400, 400}, &inner->Object());
  Add<Image>(leaf);
  UiRect* outside = Element("Outside", {300, 300, 10, 10}, &viewport->Object());
  Add<Image>(outside);
  ui.Layout();
  // Viewport spans 100 to 300 and Inner 150 to 350 on both axes. Their overlap, 150 to 300, is the
  // clip, and the leaf is larger than that on every side.
  ExpectRect(leaf->ClipRect(), {150, 150, 150, 150});
  ExpectRect(leaf->VisibleScreenRect(), {150, 150, 150, 150});
  // Outside starts at 400, beyond the viewport's edge at 300. The check allows a negative width as
  // well as zero for an empty overlap.
  EXPECT_LE(outside->VisibleScreenRect().width, 0.0f);
  const DrawList& list = ui.BuildDrawList();
  ASSERT_EQ(list.Size(), 1u);  // the outside element is culled
  ExpectRect(list.Commands()[0].clip, {150, 150, 150, 150});
  // Touches outside the mask never reach the clipped part.
  EXPECT_EQ(ui.HitTest({200, 200}), leaf);
  // The point lies within the rects of both Viewport and Leaf, but outside Inner, whose mask cuts
  // the leaf off there.
  EXPECT_EQ(ui.HitTest({120, 120}), nullptr);
}

}  // namespace
}  // namespace engine::ui
