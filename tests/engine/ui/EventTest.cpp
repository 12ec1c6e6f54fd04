#include <gtest/gtest.h>

#include <stdexcept>

#include "UiFixture.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "engine/log/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/OpacityGroup.h"
#include "engine/ui/ScrollArea.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayout.h"

namespace engine::ui {
namespace {

class EventTest : public UiFixture {
 protected:
  // A button with an image face, counting its clicks.
  Button* MakeButton(const std::string& name, Rect r, SceneObject* parent = nullptr) {
    UiRect* rect = Element(name, r, parent);
    Add<Image>(rect)->picture = "button_green";
    Button* button = Add<Button>(rect);
    button->onClick.Add(Callback<>::Owned(button, [this, name] { clicks.push_back(name); }));
    return button;
  }
  void Tap(Vec2 p) {
    ui.Tap(p);
    Frame();
  }
  std::vector<std::string> clicks;
};

TEST_F(EventTest, HitTestingFindsTheTopmostElementThatTakesTouches) {
  UiRect* back = Element("Back", {0, 0, 400, 400});
  Add<Image>(back);
  UiRect* front = Element("Front", {100, 100, 100, 100});
  Add<Image>(front);
  UiRect* label = Element("Label", {100, 100, 100, 100});
  Add<Text>(label)->text = "over the front";
  UiRect* faded = Element("Faded", {300, 300, 50, 50});
  Add<Image>(faded);
  Add<OpacityGroup>(faded)->alpha = 0.0f;
  UiRect* ghost = Element("Ghost", {0, 0, 50, 50});
  Add<Image>(ghost);
  Add<OpacityGroup>(ghost)->blocksTouches = false;
  ui.Layout();

  EXPECT_EQ(ui.HitTest({150, 150}), front);  // the label takes no touches
  EXPECT_EQ(ui.HitTest({50, 350}), back);
  EXPECT_EQ(ui.HitTest({310, 310}), faded);  // invisible, yet it blocks
  EXPECT_EQ(ui.HitTest({10, 10}), back);     // the ghost lets touches through
  EXPECT_EQ(ui.HitTest({500, 500}), nullptr);
  // Edges: the min edge is inside, the max edge outside.
  EXPECT_EQ(ui.HitTest({100, 100}), front);
  EXPECT_EQ(ui.HitTest({200, 150}), back);

  EXPECT_TRUE(ui.IsOverInterface({150, 150}));
  EXPECT_FALSE(ui.IsOverInterface({500, 500}));
  // The input service finds the query through the world.
  InterfaceQuery* query = world.GetService<InterfaceQuery>();
  ASSERT_EQ(query, &ui);
  EXPECT_TRUE(query->IsOverInterface({150, 150}));

  // Hidden and destroyed elements are out once laid out again.
  front->Object().SetActive(false);
  Frame();
  EXPECT_EQ(ui.HitTest({150, 150}), back);
  world.Destroy(&back->Object());
  EXPECT_EQ(ui.HitTest({50, 350}), nullptr);  // gone at once, before the next layout
}

TEST_F(EventTest, AButtonClicksWhenReleasedOverItOnly) {
  Button* ok = MakeButton("Ok", {100, 100, 200, 100});
  MakeButton("Cancel", {400, 100, 200, 100});
  Frame();
  Tap({150, 150});
  EXPECT_EQ(clicks, (std::vector<std::string>{"Ok"}));

  // Pressed on Ok, released on Cancel: neither clicks.
  ui.PointerDown({150, 150});
  Frame();
  EXPECT_TRUE(ok->IsPressed());
  ui.PointerUp({450, 150});
  Frame();
  EXPECT_FALSE(ok->IsPressed());
  EXPECT_EQ(clicks.size(), 1u);

  // Slipping within the button (past the drag threshold, nothing to drag)
  // still clicks.
  ui.PointerDown({110, 110});
  ui.PointerMove({250, 180});
  ui.PointerUp({250, 180});
  Frame();
  EXPECT_EQ(clicks, (std::vector<std::string>{"Ok", "Ok"}));

  // A click on a label over the button reaches the button.
  UiRect* label = Element("Label", {0, 0, 200, 100}, &ok->Object());
  Add<Text>(label)->text = "OK";
  Frame();
  Tap({200, 150});
  EXPECT_EQ(clicks.size(), 3u);
}

TEST_F(EventTest, DisabledButtonsCatchTouchesButDoNothingAndLookDisabled) {
  Button* button = MakeButton("Buy", {100, 100, 200, 100});
  auto* image = button->GetComponent<Image>();
  button->disabledPicture = "button_grey";
  button->interactable = false;
  Frame();
  Tap({150, 150});
  EXPECT_TRUE(clicks.empty());
  EXPECT_TRUE(ui.IsOverInterface({150, 150}));
  EXPECT_EQ(ui.SelectedElement(), Handle{});
  EXPECT_EQ(button->CurrentState(), Selectable::State::Disabled);
  ui.BuildDrawList();
  EXPECT_EQ(image->DrawnPicture(), "button_grey");
  EXPECT_EQ(image->StateTint(), button->disabledColor);

  // An opacity group that forbids interaction disables what is under it.
  button->interactable = true;
  auto* group = Add<OpacityGroup>(static_cast<UiRect*>(canvas->GetComponent<UiRect>()));
  group->interactable = false;
  Frame();
  Tap({150, 150});
  EXPECT_TRUE(clicks.empty());
  EXPECT_EQ(button->CurrentState(), Selectable::State::Disabled);
  group->interactable = true;
  Frame();
  Tap({150, 150});
  EXPECT_EQ(clicks.size(), 1u);
  EXPECT_EQ(image->DrawnPicture(), "button_green");
}

TEST_F(EventTest, PressedLookTintsTheFaceWhileHeld) {
  Button* button = MakeButton("Fire", {100, 100, 200, 100});
  button->pressedPicture = "button_orange";
  auto faceColour = [&] { return ui.BuildDrawList().Commands().front().color; };
  auto facePicture = [&] { return ui.BuildDrawList().Commands().front().texture; };
  Frame();
  EXPECT_EQ(faceColour(), Color::White());
  ui.PointerDown({150, 150});
  Frame();
  EXPECT_EQ(faceColour(), button->pressedColor);
  EXPECT_EQ(facePicture(), ui.Pictures().IdOf("button_orange"));
  ui.PointerUp({150, 150});
  Frame();
  EXPECT_EQ(faceColour(), Color::White());
  EXPECT_EQ(facePicture(), ui.Pictures().IdOf("button_green"));
}

TEST_F(EventTest, SelectionIsClearedByTouchesOutsideAndOnRequest) {
  Button* button = MakeButton("Settings", {100, 100, 200, 100});
  UiRect* panel = Element("Panel", {600, 100, 200, 200});
  Add<Image>(panel);
  Frame();
  Tap({150, 150});
  EXPECT_EQ(ui.SelectedElement(), button->GetHandle());

  // A touch on the game view (outside the interface) clears it.
  Tap({1500, 800});
  EXPECT_EQ(ui.SelectedElement(), Handle{});

  Tap({150, 150});
  EXPECT_EQ(ui.SelectedElement(), button->GetHandle());
  // So does a touch on a part of the interface that selects nothing.
  Tap({650, 150});
  EXPECT_EQ(ui.SelectedElement(), Handle{});

  // A closing popup clears it through the query.
  Tap({150, 150});
  static_cast<InterfaceQuery&>(ui).ClearSelection();
  EXPECT_EQ(ui.SelectedElement(), Handle{});

  // A hidden or destroyed selected element reads as none.
  Tap({150, 150});
  button->Object().SetActive(false);
  EXPECT_EQ(ui.SelectedElement(), Handle{});
  button->Object().SetActive(true);
  Frame();
  Tap({150, 150});
  world.Destroy(&button->Object());
  EXPECT_EQ(ui.SelectedElement(), Handle{});
}

TEST_F(EventTest, AHandlerThatThrowsIsReportedAndTheRestGoesOn) {
  Button* bad = MakeButton("Bad", {100, 100, 200, 100});
  bad->onClick.Add([] { throw std::runtime_error("broken screen"); });
  MakeButton("Good", {400, 100, 200, 100});
  Frame();
  LogCapture log;
  ui.Tap({150, 150});
  ui.Tap({450, 150});
  Frame();
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Bad (Button)]: OnClick failed: broken screen"));
  EXPECT_EQ(clicks, (std::vector<std::string>{"Bad", "Good"}));
}

TEST_F(EventTest, AClickMayDestroyTheButtonAndItsScreen) {
  UiRect* popup = Element("Popup", {0, 0, 800, 600});
  Add<Image>(popup);
  Button* close = MakeButton("Close", {100, 100, 200, 100}, &popup->Object());
  close->onClick.Add([&] { world.Destroy(&popup->Object()); });
  Frame();
  Tap({150, 150});
  EXPECT_EQ(clicks.size(), 1u);
  Frame();
  EXPECT_FALSE(ui.IsOverInterface({150, 150}));
  EXPECT_EQ(ui.VisibleElements().size(), 1u);  // the canvas itself
}

TEST(InputService, TouchesReachTheCanvasAndItAnswersTheInterfaceQuestion) {
  World world;
  Input& input = world.AddService(std::make_unique<Input>());
  ScriptedInput& script = world.AddService(std::make_unique<ScriptedInput>());
  auto& ui = world.AddService(std::make_unique<CanvasSystem>(world, CanvasSettings{}));
  SceneObject* root = world.CreateObject("Canvas");
  root->AddComponent<Canvas>();
  SceneObject* face = world.CreateObject("Fire", root);
  face->AddComponent<UiRect>()->Place({0, 0}, {200, 100}, {100, 100}, {0, 0});
  face->AddComponent<Image>();
  int clicks = 0;
  face->AddComponent<Button>()->onClick.Add([&] { ++clicks; });
  world.StepFrame(1.0 / 120);
  EXPECT_TRUE(input.HasInterfaceQuery());
  EXPECT_TRUE(input.IsOverInterface({150, 150}));
  EXPECT_FALSE(input.IsOverInterface({1000, 600}));

  // The shortest tap there is: down and up in one frame.
  script.Tap({150, 150});
  for (int i = 0; i < 4; ++i) world.StepFrame(1.0 / 120);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(input.SelectedElement(), face->GetComponent<Button>()->GetHandle());
  // A drag that starts on the game view clears the selection and clicks
  // nothing, even when it ends on the button.
  script.Drag({1000, 600}, {150, 150}, 0.1, 5);
  for (int i = 0; i < 30; ++i) world.StepFrame(1.0 / 120);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(input.SelectedElement(), Handle{});
  EXPECT_FALSE(ui.Events().IsPointerDown(0));
}

// --- Slider ---------------------------------------------------------------------

class SliderTest : public EventTest {
 protected:
  void SetUp() override {
    UiRect* rect = Element("Volume", {100, 100, 400, 40});
    Add<Image>(rect);
    slider = Add<Slider>(rect);
    UiRect* fillArea = Element("FillArea", {0, 0, 400, 40}, &rect->Object());
    fillArea->Stretch();
    fill = Element("Fill", {0, 0, 0, 0}, &fillArea->Object());
    fill->size = {};
    Add<Image>(fill);
    slider->fillRect = fill;
    handle = Element("Handle", {0, 0, 0, 0}, &fillArea->Object());
    handle->size = {30, 0};
    handle->pivot = {0.5f, 0.5f};
    slider->handleRect = handle;
    slider->onValueChanged.Add([this](float v) { values.push_back(v); });
  }
  Slider* slider = nullptr;
  UiRect* fill = nullptr;
  UiRect* handle = nullptr;
  std::vector<float> values;
};

TEST_F(SliderTest, TouchAndDragSetTheValueAndTheFillFollows) {
  Frame();
  ui.PointerDown({400, 120});  // three quarters along
  Frame();
  EXPECT_NEAR(slider->Value(), 0.75f, 1e-5f);
  ui.PointerMove({200, 120});  // a small move: sliders follow at once
  Frame();
  EXPECT_NEAR(slider->Value(), 0.25f, 1e-5f);
  ui.PointerMove({900, 120});  // past the end clamps
  ui.PointerUp({900, 120});
  Frame();
  EXPECT_FLOAT_EQ(slider->Value(), 1.0f);
  ASSERT_EQ(values.size(), 3u);
  EXPECT_FLOAT_EQ(values.back(), 1.0f);

  slider->SetValue(0.5f);
  Frame();
  EXPECT_NEAR(fill->CanvasRect().width, 200.0f, 1e-3f);
  EXPECT_NEAR(handle->CanvasRect().Center().x, 300.0f, 1e-3f);
  slider->SetValueWithoutNotify(0.1f);
  EXPECT_EQ(values.size(), 4u);
  slider->SetValue(0.1f);  // unchanged: no event
  EXPECT_EQ(values.size(), 4u);
}

TEST_F(SliderTest, RangesDirectionsAndWholeNumbers) {
  slider->minValue = 0;
  slider->maxValue = 10;
  slider->wholeNumbers = true;
  slider->direction = Slider::Direction::RightToLeft;
  Frame();
  ui.Tap({190, 120});  // 22.5% from the left is 77.5% from the right
  Frame();
  EXPECT_FLOAT_EQ(slider->Value(), 8.0f);
  EXPECT_NEAR(fill->CanvasRect().XMin(), 100 + 400 * 0.2f, 1e-3f);
  EXPECT_NEAR(fill->CanvasRect().XMax(), 500.0f, 1e-3f);
  slider->interactable = false;
  Frame();
  ui.Tap({450, 120});
  Frame();
  EXPECT_FLOAT_EQ(slider->Value(), 8.0f);
}

// --- Scroll area ------------------------------------------------------------------

class ScrollTest : public EventTest {
 protected:
  void SetUp() override {
    viewport = Element("Viewport", {100, 100, 400, 500});
    Add<Mask>(viewport);
    scroll = Add<ScrollArea>(viewport);
    content = Element("Content", {0, 0, 400, 0}, &viewport->Object());
    content->anchorMin = {0, 1};
    content->anchorMax = {1, 1};
    content->size = {0, 0};
    auto* layout = Add<VerticalLayout>(content);
    layout->fitHeight = true;
    layout->controlChildWidth = true;
    for (int i = 0; i < 10; ++i) {
      rows.push_back(MakeButton("Row" + std::to_string(i), {0, 0, 0, 100}, &content->Object()));
    }
    scroll->content = content;
    Frame();
  }
  // Drags from `from` to `to` over `frames` frames, then lets go.
  void Drag(Vec2 from, Vec2 to, int frames) {
    ui.PointerDown(from);
    Frame();
    for (int i = 1; i <= frames; ++i) {
      ui.PointerMove(from + (to - from) * (static_cast<float>(i) / static_cast<float>(frames)));
      Frame();
    }
    ui.PointerUp(to);
    Frame();
  }
  UiRect* viewport = nullptr;
  ScrollArea* scroll = nullptr;
  UiRect* content = nullptr;
  std::vector<Button*> rows;
};

TEST_F(ScrollTest, DraggingScrollsTheContentAndNeverClicksARow) {
  EXPECT_FLOAT_EQ(content->Size().y, 1000.0f);
  EXPECT_FLOAT_EQ(scroll->MaxOffset(), 500.0f);
  EXPECT_FLOAT_EQ(scroll->NormalizedPosition(), 1.0f);
  // The first row is at the top of the viewport.
  EXPECT_NEAR(rows[0]->GetComponent<UiRect>()->CanvasRect().YMax(), 600.0f, 1e-3f);

  scroll->inertia = false;
  // The content follows from where the drag began: the first move (20
  // pixels, past the threshold) starts it.
  Drag({300, 200}, {300, 420}, 11);
  EXPECT_TRUE(clicks.empty());
  EXPECT_NEAR(scroll->Offset(), 200.0f, 1e-3f);
  EXPECT_NEAR(rows[0]->GetComponent<UiRect>()->CanvasRect().YMax(), 800.0f, 1e-3f);
  EXPECT_NEAR(scroll->NormalizedPosition(), 0.6f, 1e-4f);
  // Rows scrolled out of the viewport are masked: not visible, not touchable.
  EXPECT_EQ(ui.HitTest({300, 650}), nullptr);
  EXPECT_EQ(ui.FindVisibleText("Row0"), nullptr);

  // A tap (no drag) still clicks the row under the finger.
  Tap({300, 550});
  EXPECT_EQ(clicks, (std::vector<std::string>{"Row2"}));
}

TEST_F(ScrollTest, ElasticOverscrollSpringsBackAndInertiaCoasts) {
  Drag({300, 400}, {300, 100}, 5);  // pulls the top down, past the start
  EXPECT_LT(scroll->Offset(), 0.0f);
  EXPECT_GT(scroll->Offset(), -300.0f);  // against resistance
  Frames(120);
  EXPECT_NEAR(scroll->Offset(), 0.0f, 1e-3f);

  // A quick flick coasts on after the finger lifts, then stops.
  Drag({300, 200}, {300, 300}, 4);
  const float released = scroll->Offset();
  Frames(10);
  EXPECT_GT(scroll->Offset(), released + 5.0f);
  Frames(600);
  EXPECT_EQ(scroll->Velocity(), 0.0f);
  EXPECT_LE(scroll->Offset(), scroll->MaxOffset() + 1e-3f);

  // Clamped movement never leaves the range.
  scroll->movement = ScrollArea::Movement::Clamped;
  Drag({300, 100}, {300, 590}, 5);
  Drag({300, 100}, {300, 590}, 5);
  EXPECT_FLOAT_EQ(scroll->Offset(), scroll->MaxOffset());
  EXPECT_FLOAT_EQ(scroll->NormalizedPosition(), 0.0f);
}

TEST_F(ScrollTest, ScrollingRunsOnRealTimeWhileTheGameIsPaused) {
  world.GetTime().SetPauseFactor(0.0f);
  Drag({300, 400}, {300, 100}, 5);
  Frames(120);
  EXPECT_NEAR(scroll->Offset(), 0.0f, 1e-3f);
  std::vector<float> positions;
  scroll->onValueChanged.Add([&](float p) { positions.push_back(p); });
  scroll->SetNormalizedPosition(0.5f);
  EXPECT_EQ(positions, (std::vector<float>{0.5f}));
  EXPECT_FLOAT_EQ(scroll->Offset(), 250.0f);
}

}  // namespace
}  // namespace engine::ui
