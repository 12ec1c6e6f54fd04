/*
 * Checks the small parts that screens are built from: number and time formatting, counting labels,
 * countdowns, buttons, toggles and simple value views. The formatting tests call pure functions
 * and need no scene, while the rest take a world from ScreenFixture. Time moves in two ways there:
 * Run() and Frame() step the world and its components, whereas advancing the virtual clock changes
 * the time without running a frame. A component that refreshes its text per frame therefore needs
 * a Frame() after each advance.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "../ScreenFixture.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "persistence/DateTimeCode.h"
#include "persistence/PlayerData.h"
#include "ui/framework/CountDownManager.h"
#include "ui/framework/Countdown.h"
#include "ui/framework/CustomButtonElement.h"
#include "ui/framework/DisplayFormat.h"
#include "ui/framework/LocalScaleXView.h"
#include "ui/framework/ModernToggleElement.h"
#include "ui/framework/NumberAnimator.h"
#include "ui/framework/OnOffIndicator.h"
#include "ui/framework/TextView.h"

namespace ScreenTests {
namespace {

using Utilities::DisplayFormat;

// --- Display formats -------------------------------------------------------------

TEST(DisplayFormatTest, NumbersUseCommaGroups) {
  // The minus sign must not count as a digit when commas are placed, hence -1,500. The smallest
  // 64-bit value has no positive counterpart, so negating it before formatting would overflow.
  const struct {
    std::int64_t value;
    const char* text;
  } cases[] = {{0, "0"},
               {999, "999"},
               {1500, "1,500"},
               {-1500, "-1,500"},
               {1234567, "1,234,567"},
               {std::numeric_limits<std::int64_t>::min(), "-9,223,372,036,854,775,808"}};
  for (const auto& c : cases) EXPECT_EQ(DisplayFormat::Number(c.value), c.text) << c.value;
}

TEST(DisplayFormatTest, PatternsFillEveryHole) {
  EXPECT_EQ(DisplayFormat::Pattern("+ {0:n0}", 1400), "+ 1,400");
  EXPECT_EQ(DisplayFormat::Pattern("+{0:n0}", 1000), "+1,000");
  // The percent sign is plain text: 45 stays 45 and is not scaled by a hundred.
  EXPECT_EQ(DisplayFormat::Pattern("LOOT\n{0:n0}%", 45), "LOOT\n45%");
  EXPECT_EQ(DisplayFormat::Pattern("x{0}", 3), "x3");
  EXPECT_EQ(DisplayFormat::Pattern("LEVEL {0}", 12), "LEVEL 12");
  // D2 pads with zeros to at least two digits, so 7 becomes 07.
  EXPECT_EQ(DisplayFormat::Pattern("{0:D2}", 7), "07");
  EXPECT_EQ(DisplayFormat::Pattern("{1} {0:x}", 7), "{1} {0:x}") << "unknown holes stay";
}

TEST(DisplayFormatTest, CountdownsNeverGoNegative) {
  // 3725.9 s is 1 h (3600), 2 min (120) and 5.9 s; the fraction is dropped, not rounded up to 06.
  EXPECT_EQ(DisplayFormat::Countdown(3725.9), "01:02:05");
  EXPECT_EQ(DisplayFormat::Countdown(-5.0), "00:00:00");
  EXPECT_EQ(DisplayFormat::Countdown(0.4), "00:00:00");
  // NaN compares false with every number, so a test for negative values alone would let it through
  // to the integer conversion.
  EXPECT_EQ(DisplayFormat::Countdown(std::numeric_limits<double>::quiet_NaN()), "00:00:00");
  EXPECT_EQ(DisplayFormat::Countdown(90000.0), "25:00:00") << "hours are not wrapped at a day";
  // As a sum, 1 h - 2 min + 3 s would still be positive. A single negative part is enough to show
  // zero.
  EXPECT_EQ(DisplayFormat::Countdown(1, -2, 3), "00:00:00");
}

// Floats carry small errors, such as 2.0f - 1.9f, which is about 0.10000002. Limiting the text to
// seven significant digits hides them.
TEST(DisplayFormatTest, FloatsShowTheirShortestText) {
  EXPECT_EQ(DisplayFormat::FloatText(2.5f), "2.5");
  EXPECT_EQ(DisplayFormat::FloatText(2.0f), "2");
  EXPECT_EQ(DisplayFormat::FloatText(0.1f), "0.1");
  EXPECT_EQ(DisplayFormat::FloatText(-1.25f), "-1.25");
  // Seven significant digits, trailing zeros trimmed.
  EXPECT_EQ(DisplayFormat::FloatText(2.0f - 1.9f), "0.1");
  EXPECT_EQ(DisplayFormat::FloatText(1.0f / 3.0f), "0.3333333");
  // All seven digits are needed before the decimal point, so 1234567.8 is rounded to a whole
  // number.
  EXPECT_EQ(DisplayFormat::FloatText(1234567.8f), "1234568");
  EXPECT_EQ(DisplayFormat::FloatText(0.0f), "0");
}

// --- Number animator and countdowns ------------------------------------------------

class ElementsTest : public ScreenFixture {
 protected:
  engine::ui::Text* MakeText() {
    return world.CreateObject("Text")->AddComponent<engine::ui::Text>();
  }
};

TEST_F(ElementsTest, TheNumberAnimatorCountsThroughToTheNewValue) {
  engine::ui::Text* text = MakeText();
  Utilities::NumberAnimator animator(text, 1.0f);
  // The first value is shown at once, without counting up to it.
  animator.InitializeValue(1000);
  EXPECT_EQ(text->text, "1,000");
  animator.UpdateValue(1500);
  world.GetTime().SetPauseFactor(0.0f);  // counts on real time
  std::vector<std::string> shown;
  // Seventy frames are meant to outlast the one-second count. A text is stored just when it
  // differs from the previous one, so the size of the list is the number of changes seen, not of
  // frames.
  for (int i = 0; i < 70; ++i) {
    Frame();
    if (shown.empty() || shown.back() != text->text) shown.push_back(text->text);
  }
  EXPECT_GT(shown.size(), 3u) << "it passes through intermediate values";
  EXPECT_EQ(shown.back(), "1,500");
  EXPECT_EQ(animator.Value(), 1500);
}

TEST_F(ElementsTest, ANewCountReplacesTheRunningOneAndAGoneTextEndsIt) {
  engine::ui::Text* text = MakeText();
  // Held by a pointer so that the test can destroy the animator at a chosen moment, after its text
  // has gone.
  auto animator = std::make_unique<Utilities::NumberAnimator>(
      text, 0.5f, [](std::int32_t v) { return DisplayFormat::Pattern("+ {0:n0}", v); });
  animator->InitializeValue(0);
  animator->UpdateValue(1000);
  Run(0.25);
  // The count to 1000 is half done when the new target arrives. If the old count kept running
  // beside the new one, the text could end at "+ 1,000" instead of "+ 0".
  animator->UpdateValue(0);
  Run(0.6);
  EXPECT_EQ(text->text, "+ 0");
  animator->UpdateValue(100);
  // The text disappears in the middle of a count, so the running animation has to notice this
  // before it writes again.
  world.Destroy(&text->Object());
  Run(0.6);
  animator.reset();  // after its text is gone: nothing left to touch
  SUCCEED();
}

TEST_F(ElementsTest, ABlockedCountdownFreezesAndResumesFromWhereItStopped) {
  // The cast is unchecked and relies on the fixture's world using a virtual clock.
  auto* clock = static_cast<engine::VirtualClock*>(&world.GetClock());
  Utilities::Countdown countdown(30.0);
  // Ten of the thirty seconds pass before the block, leaving 20. The 60 blocked seconds must not
  // be subtracted, neither during the block nor after its release.
  clock->Advance(10.0);
  countdown.SetBlockState(true);
  clock->Advance(60.0);
  EXPECT_NEAR(countdown.RemainingSeconds(), 20.0, 1e-3);
  countdown.SetBlockState(false);
  EXPECT_NEAR(countdown.RemainingSeconds(), 20.0, 1e-3);
  countdown.SetBlockState(false);  // unmatched: harmless
  EXPECT_EQ(countdown.BlockerCount(), 0);
  // Blocks are counted: two are set and one is released, so the 30 s that follow still do not
  // count. After the last release 20 s remain, and advancing by 21 finishes the countdown.
  countdown.SetBlockState(true);
  countdown.SetBlockState(true);
  countdown.SetBlockState(false);
  clock->Advance(30.0);
  EXPECT_NEAR(countdown.RemainingSeconds(), 20.0, 1e-3) << "still one blocker";
  countdown.SetBlockState(false);
  clock->Advance(21.0);
  EXPECT_TRUE(countdown.Finished());
}

TEST_F(ElementsTest, TheDailyRewardCountdownShowsTheTimeToTheNextDay) {
  auto* clock = static_cast<engine::VirtualClock*>(&world.GetClock());
  engine::ui::Text* text = MakeText();
  auto* manager = text->Object().AddComponent<Managers::CountDownManager>();
  manager->countDownText = text;
  Frame();
  EXPECT_EQ(text->text, "00:00:00") << "no date stored";
  Managers::PlayerData::SetLastPlayDateTime(Models::DateTimeCode::LocalNow(clock->Now()));
  // 3659.5 s have gone from a day of 86400, leaving 82740.5 s: 22 h, 59 min and half a second,
  // which is dropped.
  clock->Advance(3600.0 + 59.5);
  Frame();
  EXPECT_EQ(text->text, "22:59:00");
  EXPECT_EQ(Managers::CountDownManager::instance.Get(), manager);
  // The stored day is now long over, and the negative remainder is shown as zero.
  clock->Advance(2 * 86400.0);
  Frame();
  EXPECT_EQ(text->text, "00:00:00");
}

// --- Element views -----------------------------------------------------------------

TEST_F(ElementsTest, ADisabledCustomButtonIsBlackenedAndIgnoresTaps) {
  engine::SceneObject* object = world.CreateObject("Button");
  auto* button = object->AddComponent<Views::CustomButtonElement>();
  engine::SceneObject* shade = world.CreateObject("Shade", object);
  shade->SetActive(false);
  button->blackens.emplace_back(shade);
  int taps = 0;
  button->onClick.Add([&] { ++taps; });
  button->Click();
  button->SetInteractable(false);
  EXPECT_TRUE(shade->ActiveSelf());
  button->Click();
  EXPECT_EQ(taps, 1);
  // The shade is hidden by hand so that a repeated SetInteractable(false) would reveal itself by
  // showing it again.
  shade->SetActive(false);
  button->SetInteractable(false);
  EXPECT_FALSE(shade->ActiveSelf()) << "an unchanged state does nothing";
  button->SetInteractable(true);
  button->Click();
  EXPECT_EQ(taps, 2);
}

TEST_F(ElementsTest, TheToggleSlidesAndAnnouncesOnceHalfWay) {
  engine::SceneObject* root = world.CreateObject("Toggle");
  auto* toggle = root->AddComponent<Views::ModernToggleElement>();
  auto marker = [&](const char* name, float x) {
    auto* rect = world.CreateObject(name, root)->AddComponent<engine::ui::UiRect>();
    rect->position = {x, 0.0f};
    return rect;
  };
  toggle->closed = marker("Closed", 0.0f);
  toggle->opened = marker("Opened", 100.0f);
  toggle->knob = marker("Knob", 0.0f);
  toggle->onKnob = world.CreateObject("On", root);
  toggle->offKnob = world.CreateObject("Off", root);
  // The slide takes 0.2 s, so its middle is at 0.1 s. At 0.08 s nothing is announced; at 0.13 s
  // listeners have heard the change and the knob picture has switched, but state itself is written
  // when the slide ends. A listener should use the value it is given rather than read state.
  toggle->animationDuration = 0.2f;
  std::vector<bool> changes;
  toggle->StateChanged.Add([&](bool on) { changes.push_back(on); });

  toggle->Toggle();
  toggle->Toggle();  // a slide is running: ignored
  Run(0.08);
  EXPECT_TRUE(changes.empty());
  EXPECT_GT(toggle->knob->position.x, 0.0f);
  Run(0.05);
  EXPECT_EQ(changes, (std::vector<bool>{true}));
  EXPECT_TRUE(toggle->onKnob->ActiveSelf());
  EXPECT_FALSE(toggle->state) << "stored at the end";
  Run(0.2);
  EXPECT_TRUE(toggle->state);
  EXPECT_FALSE(toggle->IsAnimating());
  EXPECT_FLOAT_EQ(toggle->knob->position.x, 100.0f);

  toggle->Set(true);  // unchanged, still announced
  EXPECT_EQ(changes, (std::vector<bool>{true, true}));
  // Set() skips the slide: the knob is at its end position as soon as the call returns.
  toggle->Set(false);
  EXPECT_FLOAT_EQ(toggle->knob->position.x, 0.0f);
  EXPECT_TRUE(toggle->offKnob->ActiveSelf());
}

TEST_F(ElementsTest, SmallElementsShowTheirValues) {
  engine::SceneObject* object = world.CreateObject("Label");
  auto* text = object->AddComponent<engine::ui::Text>();
  auto* label = object->AddComponent<Views::TextView>();
  label->Prefix = "x";
  label->Postfix = "!";
  label->SetValue("3");
  EXPECT_EQ(label->Value(), "x3!");

  auto* rect = object->AddComponent<engine::ui::UiRect>();
  rect->scale = {1.0f, 2.0f};
  auto* width = object->AddComponent<Views::LocalScaleXView>();
  // Just the horizontal scale is replaced; the 2.0 in y must survive.
  width->SetValue(0.5f);
  EXPECT_EQ(rect->scale, (engine::Vec2{0.5f, 2.0f}));

  engine::SceneObject* pin = world.CreateObject("Pin");
  // The object is inactive while the two picture names are assigned, because the indicator applies
  // its state when it is activated and needs them by then.
  pin->SetActive(false);
  auto* image = pin->AddComponent<engine::ui::Image>();
  auto* indicator = pin->AddComponent<Views::OnOffIndicator>();
  indicator->passed = "map_pin";
  indicator->notPassed = "map_trail_dot";
  pin->SetActive(true);
  EXPECT_EQ(image->picture, "map_trail_dot") << "applied when created";
  indicator->SetState(true);
  EXPECT_EQ(image->picture, "map_pin");
  (void)text;
}

}  // namespace
}  // namespace ScreenTests
