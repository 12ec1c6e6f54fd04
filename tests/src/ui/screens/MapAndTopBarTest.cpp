// The level map and the top bar as laid out in the game interface, and the
// small popups: what they show, the trail animation's timing, the map's
// single continue, the cartridge colours and shakes, the coin count.

#include <gtest/gtest.h>

#include "MissionScreensFixture.h"
#include "engine/content/ContentLibrary.h"
#include "engine/log/Log.h"
#include "engine/platform/RecordingUrlOpener.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "ui/framework/CountDownManager.h"
#include "ui/framework/SplashUIModule.h"
#include "ui/screens/map/LevelPinView.h"
#include "ui/screens/map/MapView.h"
#include "ui/screens/nointernet/NoInternetConnectionViewModel.h"
#include "ui/screens/topbar/TopBarViewModel.h"
#include "ui/screens/update/ForceOfferUpdateViewModel.h"
#include "ui/screens/wincoin/WinCoinScript.h"

namespace ScreenTests {
namespace {

// Shortcuts shared by the map and top bar tests. `TopBar()` and `Map()` go through the interface
// that `Build()` creates, so a test calls `Build()` before either of them, and before `ShowMap`.
class MapAndTopBarTest : public MissionScreensFixture {
 protected:
  Models::TopBarModel& TopBar() { return Screen<ViewModels::TopBarViewModel>()->Model(); }
  Views::MapView& Map() { return *ui->_mapView; }
  // The map's continue presses.
  int continued = 0;
  // The level is stored before the map opens because the page and its pins follow from it: 3 gives
  // pins 1 to 10 with 4 next, 10 gives pins 11 to 20. The closing frame lets the elements settle
  // before a test looks them up by name.
  void ShowMap(int lastPlayedLevel) {
    Managers::PlayerData::SetLastPlayedLevel(lastPlayedLevel);
    ui->ShowMap([this] { ++continued; });
    Frame();
  }
};

TEST_F(MapAndTopBarTest, TheFirstPageLightsTheTrailToTheNextLevel) {
  Managers::PlayerData::SetCoin(1000);
  Build();
  // After a mission: the victory's continue has slid the coins out.
  TopBar().ShowMoney = false;
  // Gives the coins time to slide out, so that finding them over the map later shows they came
  // back.
  Run(0.5);
  ShowMap(3);
  // Pins are numbered from 1 and `trailPoints` from 0, so on this page level n sits at index n -
  // 1.
  for (int pin = 1; pin <= 10; ++pin) {
    EXPECT_EQ(Map().trailPoints[pin - 1].pinView->PinText(), std::to_string(pin));
  }
  // With level 3 the last one played, index 2 is the level just won and index 3 the next to play.
  EXPECT_EQ(Map().trailPoints[2].pinView->State(), true);
  EXPECT_EQ(Map().trailPoints[3].pinView->State(), false);
  EXPECT_EQ(PictureOf("Pin3"), "map_pin_done");
  EXPECT_EQ(PictureOf("Pin4"), "map_pin_locked");
  EXPECT_TRUE(Shows("Pin3Highlight")) << "the level just won is marked at once";
  EXPECT_FALSE(Shows("LoopBackPin")) << "the first page has no previous level";
  EXPECT_FALSE(Shows("PlayButton")) << "hidden while the trail lights";
  EXPECT_FALSE(Map().trailPoints[3].indicators.front()->State());
  // The dots light one after another. About 1.1 s after the map opened the first is lit and the
  // last is not; the next 0.6 s goes past the end of the trail.
  Run(0.5 + 0.6);
  EXPECT_TRUE(Map().trailPoints[3].indicators.front()->State());
  EXPECT_FALSE(Map().trailPoints[3].indicators.back()->State()) << "the trail takes 1 s";
  Run(0.6);
  for (auto& dot : Map().trailPoints[3].indicators) EXPECT_TRUE(dot->State());
  EXPECT_TRUE(Shows("Pin4Highlight"));
  Run(0.3);
  EXPECT_TRUE(Shows("PlayButton"));
  EXPECT_TRUE(Shows("ShopButton")) << "the scene has the shop";
  EXPECT_TRUE(Shows("LeaderBoardButton")) << "it pops back with the play button";
  EXPECT_FALSE(Shows("DailyRewardButton")) << "no calendar was read: no day to offer";
  EXPECT_FALSE(Shows("LevelIndicator")) << "the top bar's level hides over the map";
  EXPECT_FALSE(Shows("BulletIndicator")) << "and the last mission's cartridges";
  EXPECT_FALSE(Shows("Bullets"));
  EXPECT_EQ(TextOf("Amount"), "1,000") << "the coins show";
  auto* pin4 = Map().trailPoints[3].pinView.Get();
  // The bounds are screen positions on the 1080 high reference screen, wide enough to leave the
  // exact scroll offset free.
  const float centre = pin4->GetComponent<engine::ui::UiRect>()->ScreenRect().Center().y;
  EXPECT_GT(centre, 300.0f) << "the map is scrolled to the next pin";
  EXPECT_LT(centre, 1000.0f);
}

TEST_F(MapAndTopBarTest, TheMapContinuesOnceHoweverOftenItIsTapped) {
  Build();
  ShowMap(3);
  Run(2.5);
  // Three presses in one showing: two taps through the canvas, the second unchecked because the
  // button may no longer take it, then a direct call. The call bypasses the button, so the map
  // itself has to ignore the repeat.
  ASSERT_TRUE(Tap("PlayButton"));
  Tap("PlayButton");
  Map().ContinueButtonClick();
  EXPECT_EQ(continued, 1);
  // Shown again for the next level: one more continue.
  ui->HideMap();
  // Showing the map again must allow a new continue. The counter is not reset between showings,
  // hence 2 further down.
  ShowMap(4);
  Run(2.5);
  ASSERT_TRUE(Tap("PlayButton"));
  EXPECT_EQ(continued, 2);
  ui->HideMap();
  Frame();
  EXPECT_TRUE(Shows("LevelIndicator")) << "back in a mission";
  EXPECT_TRUE(Shows("BulletIndicator"));
}

TEST_F(MapAndTopBarTest, ALaterPageStartsFromTheLoopBackPin) {
  Build();
  // Level 10 is the last of the first page, so the next level, 11, opens the second one. Its ten
  // pins read 11 to 20, and the loop-back pin stands for level 10, already won.
  ShowMap(10);
  EXPECT_EQ(Map().trailPoints[0].pinView->PinText(), "11");
  EXPECT_EQ(Map().trailPoints[9].pinView->PinText(), "20");
  EXPECT_FALSE(Map().trailPoints[0].pinView->State()) << "level 11 is still to play";
  EXPECT_EQ(Map().loopBackPinTrail.pinView->PinText(), "10");
  EXPECT_TRUE(Map().loopBackPinTrail.pinView->State());
  EXPECT_TRUE(Shows("LoopBackPinHighlight"));
  Run(2.0);
  EXPECT_FALSE(Shows("LoopBackPinHighlight"));
  // Object names count places on the page, not levels: "Pin1" carries level 11 here. The highlight
  // has moved to it from the loop-back pin.
  EXPECT_TRUE(Shows("Pin1Highlight"));
  for (auto& dot : Map().trailPoints[0].indicators) EXPECT_TRUE(dot->State());
}

TEST_F(MapAndTopBarTest, TheTopBarShowsCoinsLevelAndCartridges) {
  Managers::PlayerData::SetCoin(1000);
  // Stored before `Build()`, so the bar starts from these values. The label names the level to
  // play, one past the last played: 3 reads "LEVEL 4".
  Managers::PlayerData::SetLastPlayedLevel(3);
  Build();
  // At full size from the first frame (the label is 600 × 100 canvas units).
  const auto level = Find("LevelIndicator");
  ASSERT_TRUE(level.has_value());
  EXPECT_NEAR(level->screenRect.width, 600.0f, 1.0f) << "on the 1920 × 1080 reference screen";
  Run(0.4);  // the coin counter slides in
  EXPECT_EQ(TextOf("Amount"), "1,000");
  EXPECT_EQ(TextOf("LevelIndicator"), "LEVEL 4");
  // Assigning the model starts a count towards the new amount. After 1 s the text must be neither
  // the old nor the new value, and after 1.8 s it has arrived.
  TopBar().Money = 1500;
  Run(1.0);
  const std::string midway = TextOf("Amount");
  EXPECT_NE(midway, "1,000");
  EXPECT_NE(midway, "1,500");
  Run(0.8);
  EXPECT_EQ(TextOf("Amount"), "1,500");
  EXPECT_TRUE(Shows("SettingsButton")) << "the scene has the settings popup";
  EXPECT_TRUE(Interactable("SettingsButton"));
  EXPECT_TRUE(Shows("CoinShopButton")) << "the scene has the shop";
  EXPECT_FALSE(Shows("VisionButton"));
  // The vision button stays hidden until its state is set; the frame after the change brings the
  // caption on screen.
  TopBar().VisionButtonState = true;
  TopBar().VisionText = "NIGHT VISION";
  Frame();
  EXPECT_EQ(TextOf("Caption"), "NIGHT VISION");
}

// The shade behind the top bar's labels is not drawn across the scope.
TEST_F(MapAndTopBarTest, TheTopBarsShadeGivesWayToTheScope) {
  Build();
  EXPECT_TRUE(Shows("Shade"));
  ui->crossHair->SetActive(true);
  Frame();
  EXPECT_TRUE(Shows("ScopeMask"));
  EXPECT_FALSE(Shows("Shade"));
  EXPECT_TRUE(Shows("LevelIndicator")) << "the labels stay";
  ui->crossHair->SetActive(false);
  Frame();
  EXPECT_TRUE(Shows("Shade"));
}

TEST_F(MapAndTopBarTest, FewCartridgesTurnTheLabelRedAndShakeItLonger) {
  Build();
  auto* view = Screen<ViewModels::TopBarViewModel>()->view.Get();
  engine::ui::Text& label = *view->bulletIndicator;
  auto* rect = label.GetComponent<engine::ui::UiRect>();
  // Waits longer than the 2 s of the longest shake, so that `rest` is the label's true position.
  // Sampled during a shake, it would spoil each comparison below.
  Run(2.1);  // the first value's shake
  const engine::Vec2 rest = rect->position;
  // Text and colour are checked with no frame in between, so the assignment itself must update
  // them. Three cartridges are still green and two are red.
  TopBar().Bullet = 3;
  EXPECT_EQ(label.text, "x3");
  EXPECT_EQ(label.color, ViewModels::TopBarViewModel::kBulletsGreen);
  Run(1.05);
  EXPECT_EQ(rect->position, rest) << "a green shake lasts 1 s";
  TopBar().Bullet = 2;
  EXPECT_EQ(label.text, "x2");
  EXPECT_EQ(label.color, ViewModels::TopBarViewModel::kBulletsRed);
  // Keeps the largest offset, |dx| + |dy|, over 180 frames, which is 1.5 s at 1/120 s each. A
  // single sample could catch the label while it crosses its resting place.
  float moved = 0;
  for (int i = 0; i < 180; ++i) {
    Frame();
    moved =
        std::max(moved, std::abs(rect->position.x - rest.x) + std::abs(rect->position.y - rest.y));
  }
  EXPECT_GT(moved, 5.0f) << "the red shake is strong";
  EXPECT_NE(rect->position, rest) << "and still going after 1.5 s";
  // Brings the time since the change to 2.1 s, just past the red shake's end.
  Run(0.6);
  EXPECT_EQ(rect->position, rest) << "it ends where it started, after 2 s";
}

TEST_F(MapAndTopBarTest, TheHeadDistanceLabelShowsUntilAResultPopupOpens) {
  Build();
  EXPECT_FALSE(Shows("HeadDistanceIndicator"));
  ui->ShowHeadDistanceIndicator("HEADSHOT 125 m");
  Frame();
  EXPECT_EQ(TextOf("HeadDistanceIndicator"), "HEADSHOT 125 m");
  ui->ShowDefeatPopup({}, false);
  Run(1.1);
  EXPECT_FALSE(Shows("HeadDistanceIndicator"));
}

TEST_F(MapAndTopBarTest, TheNoInternetPopupCannotBeDismissedAndGoesWithTheConnection) {
  Build();
  ui->ToggleNoInternetConnectionPopup(true);
  Run(0.3);
  auto* popup = Screen<ViewModels::NoInternetConnectionViewModel>();
  EXPECT_TRUE(popup->Model().Opened);
  EXPECT_EQ(TextOf("Title"), "NO INTERNET");
  // The centre of the screen counts as interface, so the popup takes touches meant for the game
  // behind it.
  EXPECT_TRUE(canvas->IsOverInterface({960, 540}));
  EXPECT_FLOAT_EQ(world.GetTime().PauseFactor(), 0.0f);
  ui->ToggleNoInternetConnectionPopup(false);
  Run(0.3);
  EXPECT_FALSE(popup->Model().Opened);
  EXPECT_FALSE(Shows("Title"));
}

// The update popup lives in the start-up scene, under its own module.
class UpdatePopupTest : public MissionScreensFixture {
 protected:
  // Sets up the popup without `Build()`, so `ui` and `root` stay null in these tests. The view
  // model joins the module's list before the module is initialized, and the forced flag, URL
  // opener and close action are in place before `Open`.
  void BuildSplash(bool forced) {
    engine::SceneObject* canvasObject = world.CreateObject("Canvas");
    canvasObject->AddComponent<engine::ui::UiRect>()->Stretch();
    canvasObject->AddComponent<engine::ui::Canvas>();
    auto* module = canvasObject->AddComponent<Veldmark::Core::SplashUIModule>();
    engine::SceneObject* popupObject = library.Instantiate("ui/UpdatePopup", world, canvasObject);
    ASSERT_NE(popupObject, nullptr);
    popup = popupObject->GetComponent<ViewModels::ForceOfferUpdateViewModel>();
    module->viewModels.emplace_back(popup);
    module->InitializeModule();
    auto opener = std::make_unique<engine::RecordingUrlOpener>();
    // The popup takes ownership of the opener; this plain pointer is kept for reading what was
    // opened and lasts as long as the popup holds it.
    urls = opener.get();
    popup->SetUrlOpener(std::move(opener));
    popup->Model().forceUpdate = forced;
    popup->SetCloseAction([this] { ++closed; });
    popup->Open({});
    Run(0.3);
  }
  ViewModels::ForceOfferUpdateViewModel* popup = nullptr;
  engine::RecordingUrlOpener* urls = nullptr;
  int closed = 0;
};

TEST_F(UpdatePopupTest, UpdateOpensTheStorePageAndNoThanksCloses) {
  BuildSplash(false);
  ASSERT_TRUE(Tap("UpdateButton"));
  ASSERT_EQ(urls->Opened().size(), 1u);
  EXPECT_EQ(urls->Opened().front().rfind("https://", 0), 0u);
  ASSERT_TRUE(Tap("NoThanksButton"));
  Run(0.3);
  EXPECT_EQ(closed, 1);
  EXPECT_FALSE(Shows("UpdateButton"));
}

TEST_F(UpdatePopupTest, AForcedUpdateHasNoWayOut) {
  BuildSplash(true);
  EXPECT_TRUE(Shows("UpdateButton"));
  EXPECT_FALSE(Shows("NoThanksButton"));
}

class SmallCountersTest : public MissionScreensFixture {};

// From 100, a win of 12 climbs 105, 110, 115 and stops at the first step that reaches 112. Ten
// frames leave room to spare, and `control` is false again once the climb is over.
TEST_F(SmallCountersTest, TheLegacyCoinCounterClimbsByFivesFromTheStoredTotal) {
  Managers::PlayerData::SetTotalCoin(100);
  engine::SceneObject* object = world.CreateObject("WinCoin");
  auto* script = object->AddComponent<Behaviours::WinCoinScript>();
  Frame();
  script->WinCoin(12);
  for (int i = 0; i < 10; ++i) Frame();
  EXPECT_EQ(Managers::PlayerData::TotalCoin(), 115) << "12 taken up to the next multiple of 5";
  EXPECT_FALSE(script->control);
}

TEST_F(SmallCountersTest, AnUnreadableDateCountsDownFromZeroAndIsLoggedOnce) {
  engine::SceneObject* object = world.CreateObject("Timer");
  engine::SceneObject* label = world.CreateObject("Label", object);
  auto* text = label->AddComponent<engine::ui::Text>();
  auto* timer = object->AddComponent<Managers::CountDownManager>();
  timer->countDownText = text;
  Managers::PlayerData::SetLastPlayDate("not a date");
  // Capturing starts before the first frame. The 0.5 s are 60 frames, so a complaint on each
  // update would show up as a count above 1.
  engine::LogCapture log;
  Run(0.5);
  EXPECT_EQ(text->text, "00:00:00");
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 1u);
  // A date a day old has passed: never a negative countdown.
  Managers::PlayerData::SetLastPlayDateTime(Models::DateTimeCode::LocalNow(world.GetClock().Now()));
  // The stored date is now the current time, which leaves just under 24 hours on the countdown;
  // hence the "23:" at the start.
  Run(0.1);
  EXPECT_EQ(text->text.substr(0, 3), "23:");
}

}  // namespace
}  // namespace ScreenTests
