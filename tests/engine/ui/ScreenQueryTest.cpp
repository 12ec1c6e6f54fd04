/*
 * Checks what can be asked of a laid-out screen and what an image becomes in the draw list. The
 * query tests build a popup, then list its visible elements and texts or find a button by its
 * label and tap it. The drawing tests change one image's fields step by step, rebuilding the draw
 * list after each change and comparing the resulting rects and texture coordinates. Because the
 * same image is carried through, settings from earlier steps still apply in later ones.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "UiFixture.h"
#include "engine/log/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/OpacityGroup.h"
#include "engine/ui/Text.h"

namespace engine::ui {
namespace {

// What a headless test or the bot asks of a screen, and how images turn into
// quads.
class ScreenQueryTest : public UiFixture {
 protected:
  UiRect* Label(const std::string& name, const std::string& s, Rect r, SceneObject* parent) {
    UiRect* rect = Element(name, r, parent);
    Add<Text>(rect)->text = s;
    return rect;
  }
  // The button, its image and its label are separate: the label is a child element, and a tap on
  // it reaches the button's onClick. The caller gets the Button so that it can add a handler or
  // disable it.
  Button* TextButton(const std::string& name, const std::string& label, Rect r,
                     SceneObject* parent) {
    UiRect* rect = Element(name, r, parent);
    Add<Image>(rect)->picture = "button_blue";
    Button* button = Add<Button>(rect);
    UiRect* text = Label(name + "Label", label, {0, 0, r.width, r.height}, &rect->Object());
    // Replaces the size given just above, so the label follows the button's face.
    text->Stretch();
    return button;
  }
};

TEST_F(ScreenQueryTest, AScreenListsItsVisibleElementsAndTexts) {
  UiRect* popup = Element("Victory", {460, 240, 1000, 600});
  Add<Image>(popup)->picture = "panel_dark";
  Label("Title", "VICTORY", {0, 500, 1000, 100}, &popup->Object());
  Label("Reward", "+1,250", {0, 300, 1000, 100}, &popup->Object());
  // From here on, texts are left out for three different reasons: an inactive object, a group with
  // zero alpha, and a place off the screen, at x = 460 + 5000.
  UiRect* hidden = Label("Hidden", "not shown", {0, 0, 100, 100}, &popup->Object());
  hidden->Object().SetActive(false);
  UiRect* clear = Label("Clear", "transparent", {0, 0, 100, 100}, &popup->Object());
  Add<OpacityGroup>(clear)->alpha = 0.0f;
  Label("Offscreen", "far away", {5000, 0, 100, 100}, &popup->Object());
  Button* next = TextButton("Next", "CONTINUE", {350, 50, 300, 100}, &popup->Object());
  // A disabled button still counts as visible; the flag is reported beside it.
  next->interactable = false;
  Label("Elsewhere", "top bar", {0, 1000, 300, 80}, nullptr);

  EXPECT_EQ(ui.VisibleTexts(&popup->Object()),
            (std::vector<std::string>{"VICTORY", "+1,250", "CONTINUE"}));
  // Without a root the whole interface is searched, so the text outside the popup appears as well.
  const std::vector<std::string> all = ui.VisibleTexts();
  EXPECT_NE(std::find(all.begin(), all.end(), "top bar"), all.end());

  const std::vector<VisibleElement> shown = ui.VisibleElements(&popup->Object());
  // Victory, Title, Reward, Next and NextLabel, with parents ahead of their children. The indexes
  // below rely on that order.
  ASSERT_EQ(shown.size(), 5u);
  EXPECT_EQ(shown[0].path, "Canvas/Victory");
  EXPECT_EQ(shown[0].picture, "panel_dark");
  EXPECT_EQ(shown[3].name, "Next");
  EXPECT_TRUE(shown[3].isButton);
  EXPECT_FALSE(shown[3].interactable);
  EXPECT_EQ(shown[4].path, "Canvas/Victory/Next/NextLabel");
  EXPECT_FLOAT_EQ(shown[0].screenRect.x, 460.0f);
}

TEST_F(ScreenQueryTest, TheBotTapsAButtonFoundByItsText) {
  UiRect* popup = Element("Defeat", {460, 240, 1000, 600});
  Add<Image>(popup);
  int retries = 0;
  TextButton("Retry", "RETRY", {100, 50, 300, 100}, &popup->Object())->onClick.Add([&] {
    ++retries;
  });
  Frame();
  UiRect* label = ui.FindVisibleText("RETRY");
  ASSERT_NE(label, nullptr);
  // The element tapped is the label, not the button that owns the handler.
  EXPECT_TRUE(ui.TapElement(*label));
  Frame();
  EXPECT_EQ(retries, 1);

  // Whatever covers the button takes the tap instead.
  UiRect* cover = Element("Cover", {0, 0, 1920, 1080});
  Add<Image>(cover)->color = {0, 0, 0, 0.5f};
  Frame();
  // True means that a tap was sent, not that this element received it. The cover is a later
  // sibling, so it is on top, and being half transparent does not let the tap through.
  EXPECT_TRUE(ui.TapElement(*label));
  Frame();
  EXPECT_EQ(retries, 1);

  // Nothing to tap on what does not show.
  popup->Object().SetActive(false);
  Frame();
  EXPECT_EQ(ui.FindVisibleText("RETRY"), nullptr);
  EXPECT_FALSE(ui.TapElement(*label));
  // A refused tap must leave no events behind for a later frame to handle.
  EXPECT_EQ(ui.Events().QueuedEvents(), 0u);
}

TEST_F(ScreenQueryTest, ImagesDrawSimpleSlicedAndFilled) {
  UiRect* rect = Element("Face", {100, 100, 400, 200});
  Image* image = Add<Image>(rect);
  image->picture = "button_green";  // 192x96, border 32/36/32/32
  image->color = {1, 0.5f, 0.25f, 1};
  const std::uint32_t id = ui.Pictures().IdOf("button_green");

  const DrawList& simple = ui.BuildDrawList();
  ASSERT_EQ(simple.Size(), 1u);
  EXPECT_EQ(simple.Commands()[0].texture, id);
  EXPECT_EQ(simple.Commands()[0].color, image->color);
  EXPECT_EQ(simple.Commands()[0].uv, (Rect{0, 0, 1, 1}));
  EXPECT_EQ(simple.Commands()[0].rect, (Rect{100, 100, 400, 200}));

  image->type = Image::Type::Sliced;
  const DrawList& sliced = ui.BuildDrawList();
  // Three by three pieces, from the bottom left to the top right, so index 4 is the middle and 8
  // the top right corner.
  ASSERT_EQ(sliced.Size(), 9u);
  // Corners keep their pixel size; the middle stretches.
  EXPECT_EQ(sliced.Commands()[0].rect, (Rect{100, 100, 32, 36}));
  EXPECT_FLOAT_EQ(sliced.Commands()[0].uv.width, 32.0f / 192.0f);
  // The borders take 32 + 32 = 64 from the width and 36 + 32 = 68 from the height.
  EXPECT_EQ(sliced.Commands()[4].rect, (Rect{132, 136, 400 - 64, 200 - 68}));
  EXPECT_EQ(sliced.Commands()[8].rect, (Rect{468, 268, 32, 32}));
  // On a half-size screen the borders halve with everything else.
  ui.SetScreenSize({960, 540});
  EXPECT_EQ(ui.BuildDrawList().Commands()[0].rect, (Rect{50, 50, 16, 18}));
  ui.SetScreenSize({1920, 1080});
  // A rect smaller than its borders shrinks them evenly.
  rect->size = {32, 34};
  const DrawList& tiny = ui.BuildDrawList();
  // The borders need 64 across but the rect has 32, so they shrink by half, from 32 to 16. The
  // height halves in the same way, from 36 to 18.
  EXPECT_FLOAT_EQ(tiny.Commands()[0].rect.width, 16.0f);
  EXPECT_FLOAT_EQ(tiny.Commands()[0].rect.height, 34.0f * 36.0f / 68.0f);
  rect->size = {400, 200};

  image->type = Image::Type::Filled;
  image->fillAmount = 0.25f;
  const DrawCommand across = ui.BuildDrawList().Commands()[0];
  // A quarter of the width, 100 of 400, counted from the left. The texture is cut by the same
  // share, so the picture is cropped rather than squeezed.
  EXPECT_EQ(across.rect, (Rect{100, 100, 100, 200}));
  EXPECT_EQ(across.uv, (Rect{0, 0, 0.25f, 1}));
  image->fillFromEnd = true;
  image->fillMethod = Image::FillMethod::Vertical;
  const DrawCommand down = ui.BuildDrawList().Commands()[0];
  // Filling from the end starts at the top: 50 of 200 units, so y is 300 - 50 = 250.
  EXPECT_EQ(down.rect, (Rect{100, 250, 400, 50}));
  EXPECT_EQ(down.uv, (Rect{0, 0.75f, 1, 0.25f}));
  image->fillMethod = Image::FillMethod::Radial;
  const DrawCommand radial = ui.BuildDrawList().Commands()[0];
  // The amount is passed on in the command itself instead of being cut into the rect. fillFromEnd
  // is still set from the step before.
  EXPECT_FLOAT_EQ(radial.radialFill, 0.25f);
  EXPECT_FALSE(radial.radialClockwise);
  image->fillAmount = 0.0f;
  EXPECT_TRUE(ui.BuildDrawList().Empty());

  image->type = Image::Type::Simple;
  image->picture = "icon_coin";  // square, in a 2:1 rect
  image->preserveAspect = true;
  // The largest square that fits is 200 wide, centred in the 400: 100 + (400 - 200) / 2 = 200.
  EXPECT_EQ(ui.BuildDrawList().Commands()[0].rect, (Rect{200, 100, 200, 200}));

  LogCapture log;
  image->picture = "no_such_picture";
  const DrawList& plain = ui.BuildDrawList();
  // The second build is there to show that a missing picture is warned about once, not on each
  // build.
  ui.BuildDrawList();
  EXPECT_EQ(plain.Commands()[0].texture, 0u);
  EXPECT_EQ(log.Count(LogLevel::Warning), 1u);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "no picture named \"no_such_picture\""));
}

TEST_F(ScreenQueryTest, MaskGraphicsCanHideAndDrawListsAreOrderedAndClipped) {
  UiRect* viewport = Element("Viewport", {0, 0, 300, 300});
  Add<Image>(viewport);
  auto* mask = Add<Mask>(viewport);
  UiRect* item = Element("Item", {200, 200, 300, 300}, &viewport->Object());
  Add<Image>(item);
  const DrawList& both = ui.BuildDrawList();
  ASSERT_EQ(both.Size(), 2u);
  EXPECT_EQ(both.Commands()[0].order, 0);
  EXPECT_EQ(both.Commands()[1].order, 1);
  // A mask clips its children but not its own image, which keeps the full canvas as its clip.
  EXPECT_EQ(both.Commands()[0].clip, (Rect{0, 0, 1920, 1080}));
  EXPECT_EQ(both.Commands()[1].clip, (Rect{0, 0, 300, 300}));
  mask->showGraphic = false;
  const DrawList& hidden = ui.BuildDrawList();
  ASSERT_EQ(hidden.Size(), 1u);
  EXPECT_EQ(hidden.Commands()[0].element, item->GetHandle());
  // The point is outside the item, which starts at 200, so the viewport is the one left to take
  // it.
  EXPECT_EQ(ui.HitTest({100, 100}), viewport);  // a hidden mask graphic still takes touches
}

}  // namespace
}  // namespace engine::ui
