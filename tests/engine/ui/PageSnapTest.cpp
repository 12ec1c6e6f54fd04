#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/log/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/PageSnap.h"
#include "engine/ui/Text.h"

namespace engine::ui {
namespace {

// A 1000-unit wide page snap with four pages, each a page-sized image.
class PageSnapTest : public UiFixture {
 protected:
  PageSnapTest() {
    viewport = Element("Pages", {200, 100, 1000, 600});
    Add<Mask>(viewport);
    snap = Add<PageSnap>(viewport);
    content = Element("Content", {0, 0, 0, 0}, &viewport->Object());
    snap->content = content;
    for (int i = 0; i < 4; ++i) AddPage("Page" + std::to_string(i));
    snap->onPageChanged.Add([this](int page) { events.push_back(page); });
    Frame();
  }
  SceneObject* AddPage(const std::string& name) {
    SceneObject* page = world.CreateObject(name);
    page->AddComponent<UiRect>();
    page->AddComponent<Image>();
    snap->AddPage(*page);
    return page;
  }
  // Drags horizontally by `dx` screen pixels in `frames` equal moves, one a
  // frame, and lets go.
  void Swipe(float dx, int frames, float fromX = 700.0f) {
    const Vec2 from{fromX, 400.0f};
    ui.PointerDown(from);
    Frame();
    for (int i = 1; i <= frames; ++i) {
      ui.PointerMove({from.x + dx * static_cast<float>(i) / static_cast<float>(frames), from.y});
      Frame();
    }
    ui.PointerUp({from.x + dx, from.y});
    Frame();
  }
  void Settle() { Frames(60); }  // half a second; a settle takes a quarter

  UiRect* viewport = nullptr;
  PageSnap* snap = nullptr;
  UiRect* content = nullptr;
  std::vector<int> events;
};

TEST_F(PageSnapTest, PagesAreViewportSizedSideBySide) {
  ASSERT_EQ(snap->PageCount(), 4);
  for (int i = 0; i < 4; ++i) {
    const Rect r = snap->Page(i)->GetComponent<UiRect>()->CanvasRect();
    EXPECT_FLOAT_EQ(r.x, 200.0f + 1000.0f * static_cast<float>(i));
    EXPECT_FLOAT_EQ(r.y, 100.0f);
    EXPECT_FLOAT_EQ(r.width, 1000.0f);
    EXPECT_FLOAT_EQ(r.height, 600.0f);
  }
  // Only the current page shows; the others are masked off.
  std::vector<std::string> shown;
  for (const VisibleElement& e : ui.VisibleElements(&content->Object())) {
    if (e.name != "Content") shown.push_back(e.name);
  }
  EXPECT_EQ(shown, (std::vector<std::string>{"Page0"}));
}

TEST_F(PageSnapTest, ADragPastHalfAPageTurnsItAndReportsWhenSettled) {
  Swipe(-600.0f, 30);  // more than half a page to the left
  EXPECT_EQ(snap->CurrentPage(), 1);
  EXPECT_TRUE(snap->IsMoving());
  EXPECT_TRUE(events.empty()) << "reported only at the end of the change";
  Settle();
  EXPECT_FALSE(snap->IsMoving());
  EXPECT_EQ(events, (std::vector<int>{1}));
  EXPECT_FLOAT_EQ(snap->Offset(), 1.0f);
  EXPECT_FLOAT_EQ(snap->Page(1)->GetComponent<UiRect>()->CanvasRect().x, 200.0f);

  // Less than half a page, slowly (300 pixels a second): back to the same
  // page, nothing reported.
  Swipe(-300.0f, 120);
  Settle();
  EXPECT_EQ(snap->CurrentPage(), 1);
  EXPECT_EQ(events, (std::vector<int>{1}));

  // Right again.
  Swipe(700.0f, 30, 300.0f);
  Settle();
  EXPECT_EQ(events, (std::vector<int>{1, 0}));
}

TEST_F(PageSnapTest, AFastShortFlickTurnsThePage) {
  Swipe(-150.0f, 3);  // 150 pixels in 3 frames: 6000 pixels a second
  Settle();
  EXPECT_EQ(snap->CurrentPage(), 1);
  EXPECT_EQ(events, (std::vector<int>{1}));
}

TEST_F(PageSnapTest, AnOverscrollReportsOnePastTheEndAndSettlesBack) {
  // Past the first page.
  Swipe(700.0f, 30, 300.0f);
  EXPECT_LT(snap->Offset(), -0.5f);
  Settle();
  EXPECT_EQ(events, (std::vector<int>{-1}));
  EXPECT_EQ(snap->CurrentPage(), 0);
  EXPECT_FLOAT_EQ(snap->Offset(), 0.0f);

  // A flick past the first page counts too.
  Swipe(150.0f, 3);
  Settle();
  EXPECT_EQ(events, (std::vector<int>{-1, -1}));

  // Past the last page.
  snap->JumpToPage(3);
  events.clear();
  Swipe(-700.0f, 30, 1100.0f);
  Settle();
  EXPECT_EQ(events, (std::vector<int>{4}));
  EXPECT_EQ(snap->CurrentPage(), 3);
  EXPECT_FLOAT_EQ(snap->Offset(), 3.0f);

  // No drag goes further than one page past an end.
  ui.PointerDown({1100, 400});
  Frame();
  ui.PointerMove({100, 400});
  Frame();
  ui.PointerMove({-5000, 400});
  Frame();
  EXPECT_FLOAT_EQ(snap->Offset(), 4.0f);
  ui.PointerUp({-5000, 400});
  Settle();
}

TEST_F(PageSnapTest, ScrollToPageSettlesOnRealTimeAndReportsAtTheEnd) {
  world.GetTime().SetPauseFactor(0.0f);  // a popup pauses the game
  snap->ScrollToPage(2);
  EXPECT_EQ(snap->CurrentPage(), 2);
  Frames(10);
  EXPECT_TRUE(events.empty());
  EXPECT_GT(snap->Offset(), 0.5f);
  EXPECT_LT(snap->Offset(), 2.0f);
  Settle();
  EXPECT_EQ(events, (std::vector<int>{2}));
  EXPECT_FLOAT_EQ(snap->Offset(), 2.0f);

  snap->ScrollToPage(2);  // already there
  Settle();
  EXPECT_EQ(events, (std::vector<int>{2}));
  snap->JumpToPage(99);  // clamped, at once
  EXPECT_EQ(events, (std::vector<int>{2, 3}));
  EXPECT_EQ(snap->CurrentPage(), 3);

  // A change cut short by another still reports.
  snap->ScrollToPage(0);
  Frames(5);
  snap->ScrollToPage(1);
  EXPECT_EQ(events, (std::vector<int>{2, 3, 0}));
  Settle();
  EXPECT_EQ(events, (std::vector<int>{2, 3, 0, 1}));
}

TEST_F(PageSnapTest, PagesCanBeAddedAndRemoved) {
  snap->JumpToPage(3);
  events.clear();
  AddPage("Page4");
  Frame();
  EXPECT_EQ(snap->PageCount(), 5);
  EXPECT_FLOAT_EQ(snap->Page(4)->GetComponent<UiRect>()->CanvasRect().x, 200.0f + 1000.0f);

  // Removing a page before the current one keeps showing the same page.
  SceneObject* shown = snap->Page(3);
  snap->RemovePage(1);
  Frame();
  EXPECT_EQ(snap->PageCount(), 4);
  EXPECT_EQ(snap->CurrentPage(), 2);
  EXPECT_EQ(snap->Page(2), shown);
  EXPECT_FLOAT_EQ(shown->GetComponent<UiRect>()->CanvasRect().x, 200.0f);

  // Removing the last page while on it moves to the one before.
  snap->JumpToPage(3);
  snap->RemovePage(3);
  Frame();
  EXPECT_EQ(snap->CurrentPage(), 2);
  EXPECT_FLOAT_EQ(snap->Offset(), 2.0f);
  EXPECT_EQ(events, (std::vector<int>{3}));  // the ScrollToPage, not the removals

  LogCapture log;
  snap->RemovePage(7);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "no page 7 to remove"));
  while (snap->PageCount() > 0) snap->RemovePage(0);
  Frame();
  EXPECT_EQ(snap->CurrentPage(), 0);
  Swipe(-600.0f, 10);  // nothing to snap to: nothing happens
  Settle();
  EXPECT_EQ(events, (std::vector<int>{3}));
}

TEST_F(PageSnapTest, AButtonOnAPageClicksOnATapButNotAfterASwipe) {
  UiRect* pin = Element("Pin", {100, 100, 200, 200}, snap->Page(0));
  Add<Image>(pin);
  int clicks = 0;
  Add<Button>(pin)->onClick.Add([&] { ++clicks; });
  Frame();
  ui.Tap({400, 300});
  Frame();
  EXPECT_EQ(clicks, 1);
  Swipe(-600.0f, 20, 450.0f);
  Settle();
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(snap->CurrentPage(), 1);
}

}  // namespace
}  // namespace engine::ui
