// The rate-us and cross-promotion popups in the game interface: which
// popups the map offers after a win, in which order, each once the one
// before has closed and none while the player's own popup is open; the
// stars and the store review; the promotions' draw, follow and refusal of
// pages that are not web addresses.
#include <gtest/gtest.h>

#include "MissionScreensFixture.h"
#include "engine/platform/RecordingUrlOpener.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "ui/screens/crosspromo/CrossPromoViewModel.h"
#include "ui/screens/map/MapView.h"
#include "ui/screens/rankup/RankManager.h"
#include "ui/screens/rateus/RateUsReviewController.h"
#include "ui/screens/rateus/RateUsViewModel.h"

namespace ScreenTests {
namespace {

using Managers::PlayerData;

// Address and picture are derived from the name, so a test can tell from either which promotion
// was used.
Models::CrossPromoItem Promo(const char* name, std::int32_t ratio = 1) {
  Models::CrossPromoItem item;
  item.promoName = name;
  item.promoAndroidUrl = std::string("https://store.example.com/") + name;
  item.promoImage = std::string("picture_") + name;
  item.oddRatio = ratio;
  return item;
}

class MapOffersTest : public MissionScreensFixture {
 protected:
  // Runs before each test, so these tests find the interface built and never call `Build()`
  // themselves. The recording opener replaces the real one before a promotion can be tapped.
  void SetUp() override {
    Build();
    auto rank = [](const char* id) {
      Models::RankItem item;
      item.id = id;
      item.itemName = id;
      item.thumbnail = "rank_1";
      return item;
    };
    // The second rank starts at level 15, which is why the rank-up appears in the table below at
    // that level.
    Managers::RankManager::Instance()->SetRanks({{0, rank("r0")}, {15, rank("r15")}});
    // Two candidates for the large slot let one promotion follow another. A test that needs a
    // certain draw replaces the list.
    Cross().promoLargeWinItems = {Promo("Alpha"), Promo("Bravo")};
    Cross().promoSmallMapItems = {Promo("Bravo")};
    auto opener = std::make_unique<engine::RecordingUrlOpener>();
    opened = opener.get();
    Cross().SetUrlOpener(std::move(opener));
  }
  ViewModels::CrossPromoViewModel& Cross() { return *Screen<ViewModels::CrossPromoViewModel>(); }
  ViewModels::RateUsViewModel& RateUs() { return *Screen<ViewModels::RateUsViewModel>(); }
  bool Open(std::string_view popup) { return ui->IsPopupActive(popup); }

  // Shows the map after the win that reached `level` and closes every
  // offered popup as the bot does, returning them in the order they opened.
  std::vector<std::string> OffersAfterWinning(std::int32_t level) {
    // The level is stored first because the map picks its offers from it. The empty continue
    // callback keeps the map's own button out of the result.
    PlayerData::SetLastPlayedLevel(level);
    ui->ShowMap([] {});
    std::vector<std::string> shown;
    // Ends at the first 2 s wait that leaves none of the three popups open. The limit of 8 keeps a
    // popup that reopens endlessly from hanging the test.
    for (int step = 0; step < 8; ++step) {
      Run(2.0);
      const char* open = Open("RankUpViewModel")       ? "RankUp"
                         : Open("RateUsViewModel")     ? "RateUs"
                         : Open("CrossPromoViewModel") ? "CrossPromo"
                                                       : nullptr;
      if (open == nullptr) break;
      shown.emplace_back(open);
      // The rank-up shows its button once the new rank has arrived.
      bool closed = false;
      // The popups name their closing buttons differently, so each name is tried until one tap
      // lands: `||` stops there, and one round closes one popup. Up to three rounds, 1 s apart,
      // allow for a button that appears late.
      for (int wait = 0; wait < 3 && !closed; ++wait) {
        closed = Tap("LaterButton") || Tap("NoThanksButton") || Tap("CloseButton");
        if (!closed) Run(1.0);
      }
      EXPECT_TRUE(closed) << open;
    }
    // Leaves the map closed and settled, so the helper can be called again in the same test.
    ui->HideMap();
    Run(1.0);
    return shown;
  }

  // Owned by the cross-promotion view model after `SetUp`; used here just to read what was opened
  // or refused.
  engine::RecordingUrlOpener* opened = nullptr;
};

TEST_F(MapOffersTest, EachWinOffersItsPopupsInOrderOneAfterTheOther) {
  using List = std::vector<std::string>;
  struct Case {
    std::int32_t level;
    bool rated;
    bool promotionsLeft;
    List offers;
  };
  // Rate-us comes at 5, 15 and 30 while the player has not rated, a promotion at 10, 20 and 30
  // while one is left, and the rank-up at 15. Levels 4 and 31 offer nothing. Where two fall
  // together, the rank-up precedes rate-us and rate-us precedes the promotion.
  const Case cases[] = {
      {4, false, true, {}},
      {5, false, true, {"RateUs"}},
      {5, true, true, {}},
      {10, false, true, {"CrossPromo"}},
      {10, false, false, {}},
      {15, false, true, {"RankUp", "RateUs"}},
      {20, true, true, {"CrossPromo"}},
      {30, false, true, {"RateUs", "CrossPromo"}},
      {31, false, true, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    // The rows share one interface and one store, so both states are set anew each time. Otherwise
    // a promotion shown at level 10 would be missing from the later rows.
    PlayerData::SetRatedUs(c.rated);
    for (const char* name : {"Alpha", "Bravo"}) {
      PlayerData::SetCrossPromoData(name,
                                    c.promotionsLeft ? 0 : Models::CrossPromoModel::kFollowed);
    }
    EXPECT_EQ(OffersAfterWinning(c.level), c.offers);
    EXPECT_FALSE(ui->AnyPopupActive());
  }
}

TEST_F(MapOffersTest, OffersWaitForThePlayersOwnPopupAndEachPromotionIsShownOnce) {
  PlayerData::SetLastPlayedLevel(30);
  ui->ShowMap([] {});
  // Short enough that no offer has opened yet; the player's board gets in first.
  Run(0.5);
  ui->ShowLeaderBoard({});  // what the map's button does
  // Longer than the 2 s within which an offer opens on a free map, so its absence is due to the
  // board.
  Run(3.0);
  EXPECT_FALSE(Open("RateUsViewModel")) << "the player's board is not pushed aside";
  ASSERT_TRUE(Tap("CloseCorner"));
  Run(1.0);
  EXPECT_FALSE(Open("RateUsViewModel")) << "a moment after the board has closed";
  Run(1.0);
  ASSERT_TRUE(Open("RateUsViewModel"));
  ASSERT_TRUE(Tap("CloseButton"));
  Run(1.0);
  ASSERT_TRUE(Open("CrossPromoViewModel"));
  ASSERT_TRUE(Cross().Model().currentLargeWinPromo.has_value());
  // The draw decides which of the two comes first, so the test remembers the name instead of
  // assuming one.
  const std::string first = Cross().Model().currentLargeWinPromo->promoName;
  // Being on screen is enough to mark a promotion as shown; no button has been pressed yet.
  EXPECT_EQ(PlayerData::GetCrossPromoData(first), Models::CrossPromoModel::kShown);
  ASSERT_TRUE(Tap("NoThanksButton"));
  Run(1.0);
  EXPECT_TRUE(opened->Opened().empty()) << "closing follows nothing";
  ui->HideMap();
  // The 40th win shows the other one; by the 50th both have been shown.
  EXPECT_EQ(OffersAfterWinning(40), std::vector<std::string>{"CrossPromo"});
  EXPECT_NE(PlayerData::GetCrossPromoData(first == "Alpha" ? "Bravo" : "Alpha"), 0);
  // Level 50 is a turn for a promotion, but both are marked as shown by now, so the list is empty.
  EXPECT_TRUE(OffersAfterWinning(50).empty());
}

TEST_F(MapOffersTest, StarsLightUpToTheRatingAndOnlyFiveStartTheReview) {
  auto* review = root->GetComponent<Controls::RateUsReviewController>();
  ASSERT_NE(review, nullptr);
  // Shortens the store step to 0.1 s, so the 0.5 s waits below outlast it.
  review->storeSeconds = 0.1f;
  // Reads the alpha of one star's image, counted from 0: 0 is clear and 1 is lit.
  auto starColor = [&](int i) {
    return RateUs()
        .view->_stars[static_cast<std::size_t>(i)]
        ->Object()
        .GetComponent<engine::ui::Image>()
        ->color.a;
  };
  int closes = 0;
  ui->ShowRateUsPopup([&] { ++closes; });
  Run(1.0);
  ASSERT_TRUE(Open("RateUsViewModel"));
  for (int i = 0; i < 5; ++i) EXPECT_EQ(starColor(i), 0.0f) << "clear until rated";
  EXPECT_TRUE(Shows("BeforeText"));
  ASSERT_TRUE(Tap("Star4"));
  // A lower star after a higher one does not take the rating back: four stars stay lit below.
  ASSERT_TRUE(Tap("Star2"));
  EXPECT_FALSE(Shows("BeforeText"));
  EXPECT_TRUE(Shows("AfterText"));
  for (int i = 0; i < 5; ++i) EXPECT_EQ(starColor(i), i < 4 ? 1.0f : 0.0f) << i;
  Run(0.5);
  EXPECT_FALSE(PlayerData::RatedUs()) << "below five: nothing more";
  ASSERT_TRUE(Tap("Star5"));
  Run(0.5);
  EXPECT_TRUE(PlayerData::RatedUs());
  // The popup's close runs its close action and nothing else.
  ASSERT_TRUE(Tap("CloseButton"));
  // The popup is still open although its action has run once: whoever passes a close action also
  // has to hide the popup.
  EXPECT_EQ(closes, 1);
  EXPECT_TRUE(Open("RateUsViewModel"));
}

TEST_F(MapOffersTest, AFollowedPromotionOpensItsPageAndIsNeverDrawnAgain) {
  PlayerData::SetLastPlayedLevel(10);
  // "Mail" is marked as shown further down, which leaves "Alpha" as the one candidate and makes
  // the draw certain.
  Cross().promoLargeWinItems = {Promo("Alpha")};
  Cross().promoLargeWinItems.push_back(Promo("Mail"));
  Cross().promoLargeWinItems.back().promoAndroidUrl = "mailto:someone@example.com";
  PlayerData::SetCrossPromoData("Mail", Models::CrossPromoModel::kShown);
  ui->CrossPromoLargeWinOpen({});
  Run(1.5);
  ASSERT_TRUE(Open("CrossPromoViewModel"));
  EXPECT_EQ(PictureOf("Picture"), "picture_Alpha");
  ASSERT_TRUE(Tap("PromoButton"));
  EXPECT_EQ(opened->Opened(), std::vector<std::string>{"https://store.example.com/Alpha"});
  // Following marks the promotion, hides its content and clears the current pick, so the same
  // offer cannot be pressed twice.
  EXPECT_EQ(PlayerData::GetCrossPromoData("Alpha"), Models::CrossPromoModel::kFollowed);
  EXPECT_FALSE(Cross().view->ContentLargeWin()->ActiveSelf());
  EXPECT_FALSE(Cross().Model().currentLargeWinPromo.has_value());
  // A page that is not a web address is refused by the opener.
  PlayerData::SetCrossPromoData("Mail", 0);
  // "Alpha" is followed and "Mail" is back to 0, so this draw can only give "Mail".
  Cross().InitializeCrossPromo();
  ASSERT_TRUE(Cross().Model().currentLargeWinPromo.has_value());
  engine::LogCapture log;
  // Called directly, without a tap. The opener must count one refusal, while the opened list still
  // holds the single page from before.
  Cross().LargeWinButtonAction();
  EXPECT_EQ(opened->Opened().size(), 1u);
  EXPECT_EQ(opened->RefusedCount(), 1);
}

TEST_F(MapOffersTest, TheDrawWeighsCandidatesAndTheLevelDecidesWhichSlotsShow) {
  // Weights 1, 2 and 0 own the draw values 0, 1..3 and 4.
  Cross().promoLargeWinItems = {Promo("A", 1), Promo("B", 2), Promo("C", 0)};
  std::map<std::string, int> picks;
  PlayerData::SetLastPlayedLevel(10);
  // Five equally likely values over 2000 draws give about 400 each: 400 for A, 3 × 400 = 1200 for
  // B and 400 for C. The margin of 90 is about four standard deviations for B and five for the
  // others. A draw must not mark its promotion as shown, or the candidates would run out and the
  // pick read below would be empty.
  for (int i = 0; i < 2000; ++i) {
    Cross().InitializeCrossPromo();
    ++picks[Cross().Model().currentLargeWinPromo->promoName];
  }
  EXPECT_NEAR(picks["A"], 400, 90);
  EXPECT_NEAR(picks["B"], 1200, 90);
  EXPECT_NEAR(picks["C"], 400, 90);

  // With a candidate in each of the three slots, an empty slot below can be put down to the level
  // alone.
  Cross().promoSmallWinItems = {Promo("A")};
  Cross().promoSmallMapItems = {Promo("B")};
  struct Case {
    std::int32_t level;
    bool smallMap, smallWin, largeWin;
  };
  // Level 3 fills both small slots, level 4 the map's alone, and level 20 the map's and the large
  // one. Level 0 shows the large slot, level 1 none.
  const Case cases[] = {{0, false, false, true},
                        {1, false, false, false},
                        {3, true, true, false},
                        {4, true, false, false},
                        {20, true, false, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    PlayerData::SetLastPlayedLevel(c.level);
    Cross().InitializeCrossPromo();
    EXPECT_EQ(Cross().view->ContenSmallMap()->ActiveSelf(), c.smallMap);
    EXPECT_EQ(Cross().view->ContentSmallWin()->ActiveSelf(), c.smallWin);
    EXPECT_EQ(Cross().view->ContentLargeWin()->ActiveSelf(), c.largeWin);
  }
}

TEST(CrossPromotionsFile, FaultyPromotionsAreLeftOutWithALineEach) {
  // Each entry after the first has one fault. The reader must drop that entry, note it and carry
  // on, so that "Good" survives with its first definition.
  const auto read = Models::CrossPromotions::Parse(R"json({
    "promotions": [
      {"promoName": "Good", "promoAndroidUrl": "https://a.example.com/g", "promoImage": "p", "oddRatio": 1},
      {"promoName": "Good", "promoAndroidUrl": "https://a.example.com/g", "promoImage": "p", "oddRatio": 1},
      {"promoName": "Bad Name", "promoAndroidUrl": "https://a.example.com/b", "promoImage": "p", "oddRatio": 1},
      {"promoName": "Script", "promoAndroidUrl": "javascript:alert(1)", "promoImage": "p", "oddRatio": 1},
      {"promoName": "NoPicture", "promoAndroidUrl": "https://a.example.com/n", "oddRatio": 1},
      {"promoName": "Negative", "promoAndroidUrl": "https://a.example.com/n", "promoImage": "p", "oddRatio": -1}
    ],
    "promoLargeWinItems": ["Good", "Script", "Missing"],
    "downloadUrl": "file:///etc/passwd"
  })json",
                                                   "promos.json");
  // Three names are listed and one item remains: "Script" was dropped for its address and so
  // counts as unknown here, just like "Missing".
  ASSERT_EQ(read.promoLargeWinItems.size(), 1u);
  EXPECT_EQ(read.promoLargeWinItems[0].promoName, "Good");
  // The order is part of the check: promotions first, then the slot lists, then the download
  // address. Indexes count from 0, so the repeated "Good" is `promotions[1]`.
  const std::vector<std::string> expected{
      "promos.json: promotions[1]: promoName 'Good' is used twice",
      "promos.json: promotions[2]: promoName must be 1 to 64 letters, digits, '_' or '-'",
      "promos.json: promotions[3]: promoAndroidUrl must be an http or https address",
      "promos.json: promotions[4]: promoImage is missing",
      "promos.json: promotions[5]: oddRatio must be a whole number of 0 or more",
      "promos.json: promoLargeWinItems[1]: names no promotion of the file",
      "promos.json: promoLargeWinItems[2]: names no promotion of the file",
      "promos.json: downloadUrl: must be an http or https address"};
  EXPECT_EQ(read.errors, expected);
  EXPECT_TRUE(read.downloadUrl.empty());
  // Valid JSON whose top level is a list, not an object, must also be reported as an error.
  EXPECT_FALSE(Models::CrossPromotions::Parse("[]", "x.json").errors.empty());
}

}  // namespace
}  // namespace ScreenTests

namespace ScreenTests {
namespace {

TEST(CrossPromotionController, DownloadOpensTheFixedAddressWhateverItIsAsked) {
  engine::World world;
  auto* controller =
      world.CreateObject("Promotion")->AddComponent<Controls::CrossPromotionController>();
  auto opener = std::make_unique<engine::RecordingUrlOpener>();
  engine::RecordingUrlOpener* opened = opener.get();
  controller->SetUrlOpener(std::move(opener));
  controller->downloadUrl = "https://store.example.com/developer";
  // The argument differs from `downloadUrl`, so the recorded address shows which of the two was
  // used.
  controller->DownloadAPP("https://elsewhere.example.com");
  EXPECT_EQ(opened->Opened(), std::vector<std::string>{"https://store.example.com/developer"});
  engine::LogCapture log;
  // The controller's own address goes through the opener's check as well: one that is not a web
  // address is refused and counted.
  controller->downloadUrl = "file:///etc/passwd";
  controller->DownloadAPP("");
  EXPECT_EQ(opened->RefusedCount(), 1);
}

}  // namespace
}  // namespace ScreenTests
