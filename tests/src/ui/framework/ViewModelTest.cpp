/*
 * Pins down the life cycle of a screen: hidden at start, bound and announced when opened, unbound
 * and announced when closed, with callbacks held back until an animation ends. Tests make their
 * screens first and then call InitializeModule(), which registers and hides them; opening comes
 * after that. The fixture records class-wide announcements in events, while CounterViewModel
 * records its own binding in log and the model values it receives in seen. Later tests cover
 * subscriptions that outlive one side, optional view parts, lookup through the module and the
 * scale animation.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "../ScreenFixture.h"
#include "core/Subject.h"
#include "engine/log/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiRect.h"
#include "ui/framework/ScaleAnimation.h"
#include "ui/framework/ViewParts.h"

namespace ScreenTests {
namespace {

using Veldmark::Core::ViewModel;
using Veldmark::Views::AnimatedView;
using Veldmark::Views::SimpleView;

// A subscriber is told the current value when it subscribes, so the initial 0 is the first entry a
// bound screen records.
struct CounterModel {
  Veldmark::Core::Subject<int> Count{0};
};

// Subscribes to the model while bound and records what it is told.
class CounterViewModel final : public ViewModel<AnimatedView, CounterModel> {
 public:
  // Watch() ties the subscription to the bound period, so a screen that is closed and opened again
  // subscribes afresh. The callback also runs at once with init true, and that value is recorded
  // like the later ones.
  void Bind() override {
    log.push_back("Bind");
    Watch(Model().Count, [this](bool init, const int& value) {
      seen.push_back(value);
      (void)init;
    });
  }
  // Nothing is unsubscribed here by hand: registrations made with Watch() are dropped by the base
  // class.
  void Unbind() override { log.push_back("Unbind"); }
  std::vector<std::string> log;
  std::vector<int> seen;
};

class ViewModelTest : public ScreenFixture {
 protected:
  // Activated and Deactivated belong to the class, not to one screen, so these handlers hear
  // whichever screen opens. They are owned by an object of this test's world because they capture
  // the fixture.
  ViewModelTest() {
    Veldmark::Core::ViewModel<>::Activated.Add(engine::Callback<ViewModel<>&>::Owned(
        world.CreateObject("Listener"), [this](ViewModel<>&) { events.push_back("Activated"); }));
    // Finds the object created in the statement above, so the order of the two registrations
    // matters.
    Veldmark::Core::ViewModel<>::Deactivated.Add(engine::Callback<ViewModel<>&>::Owned(
        world.Find("Listener"), [this](ViewModel<>&) { events.push_back("Deactivated"); }));
  }
  // The view model's own log merged with the class-wide announcements.
  std::vector<std::string> events;
};

TEST_F(ViewModelTest, OpenTwiceActivatesAndBindsOnceAndCallsBackWhenTheAnimationEnds) {
  auto* screen = MakeScreen<CounterViewModel>("Screen");
  module->InitializeModule();
  EXPECT_FALSE(screen->view->IsActive()) << "every screen starts hidden";
  int opened = 0;
  screen->Open([&] { ++opened; });
  // The second callback would add 10. The final value of 1, rather than 10 or 11, shows that the
  // first callback ran once and the second was dropped.
  screen->Open([&] { opened += 10; });
  // Activation and binding happen inside Open(), before any frame has run; just the callback waits
  // for the animation.
  EXPECT_EQ(events, (std::vector<std::string>{"Activated"}));
  EXPECT_EQ(screen->log, (std::vector<std::string>{"Bind"}));
  EXPECT_TRUE(screen->view->IsOpeningOrClosing());
  EXPECT_EQ(opened, 0);
  Run(0.2);
  EXPECT_EQ(opened, 1);
  EXPECT_TRUE(screen->view->IsOpened());
  EXPECT_TRUE(screen->view->contentRoot->ActiveSelf());
}

TEST_F(ViewModelTest, CloseDuringTheOpenAnimationIsDroppedAndTheScreenEndsOpen) {
  auto* screen = MakeScreen<CounterViewModel>("Screen");
  module->InitializeModule();
  screen->Open({});
  bool closed = false;
  // A close request during the opening is not queued. It is discarded with its callback, so the
  // screen is still open and bound after half a second, and a caller has to ask again.
  screen->Close([&] { closed = true; });
  Run(0.5);
  EXPECT_FALSE(closed);
  EXPECT_TRUE(screen->view->IsOpened());
  EXPECT_EQ(screen->log, (std::vector<std::string>{"Bind"}));

  screen->Close([&] { closed = true; });
  Run(0.5);
  EXPECT_TRUE(closed);
  EXPECT_EQ(events, (std::vector<std::string>{"Activated", "Deactivated"}));
  EXPECT_EQ(screen->log, (std::vector<std::string>{"Bind", "Unbind"}));
}

TEST_F(ViewModelTest, ImmediateOpenAndCloseKeepTheirOrder) {
  auto* screen = MakeScreen<CounterViewModel>("Screen");
  module->InitializeModule();
  // Record the framework's steps in one sequence.
  Veldmark::Core::ViewModel<>::Activated.Add(engine::Callback<ViewModel<>&>::Owned(
      world.Find("Listener"), [screen](ViewModel<>&) { screen->log.push_back("Activated"); }));
  Veldmark::Core::ViewModel<>::Deactivated.Add(engine::Callback<ViewModel<>&>::Owned(
      world.Find("Listener"), [screen](ViewModel<>&) { screen->log.push_back("Deactivated"); }));
  screen->OpenImmediate();
  EXPECT_TRUE(screen->view->IsOpened());
  // Repeated calls in the same state must add nothing to the log, neither here nor for the second
  // close.
  screen->OpenImmediate();
  screen->CloseImmediate();
  screen->CloseImmediate();
  EXPECT_FALSE(screen->view->IsActive());
  // The order is a contract for listeners: a screen is already bound when Activated is heard and
  // already unbound when Deactivated is heard.
  EXPECT_EQ(screen->log, (std::vector<std::string>{"Bind", "Activated", "Unbind", "Deactivated"}));
}

TEST_F(ViewModelTest, AClosedScreenNeverReceivesAModelCallback) {
  auto* screen = MakeScreen<CounterViewModel>("Screen");
  module->InitializeModule();
  screen->OpenImmediate();
  screen->Model().Count = 1;
  screen->CloseImmediate();
  screen->Model().Count = 2;
  // 0 comes from the subscription and 1 from the change while open. The 2 was set after closing
  // and must be missing.
  EXPECT_EQ(screen->seen, (std::vector<int>{0, 1}));
  EXPECT_EQ(screen->Model().Count.SubscriberCount(), 0u);
}

TEST_F(ViewModelTest, AScreenClosedDuringANotificationIsNotCalledByIt) {
  auto* screen = MakeScreen<CounterViewModel>("Screen");
  module->InitializeModule();
  // Registered before the screen binds, so it is told first.
  screen->Model().Count.Subscribe([screen](bool init, const int&) {
    // The handler is also called when it subscribes, before the screen is open. The check makes it
    // close the screen on a real change instead.
    if (!init) screen->CloseImmediate();
  });
  screen->OpenImmediate();
  // The subject is in the middle of telling its subscribers when the first one closes the screen.
  // The screen's registration is next in line and has to be skipped, or 5 would reach an unbound
  // screen.
  screen->Model().Count = 5;
  EXPECT_FALSE(screen->IsBound());
  EXPECT_EQ(screen->seen, (std::vector<int>{0})) << "only the value at subscription";
}

TEST_F(ViewModelTest, ADestroyedScreenIsNeverCalledAndItsModelsOutliveNothing) {
  // This model belongs to the test and not to the screen, so it can be inspected after the screen
  // has been destroyed.
  CounterModel shared;
  class Watcher final : public ViewModel<SimpleView, CounterModel> {
   public:
    CounterModel* source = nullptr;
    int calls = 0;
    void Bind() override {
      Watch(source->Count, [this](bool, const int&) { ++calls; });
    }
    void Unbind() override {}
  };
  auto* watcher = MakeScreen<Watcher, SimpleView>("Watcher");
  // Has to be set before opening, because Bind() reads through this pointer.
  watcher->source = &shared;
  module->InitializeModule();
  watcher->OpenImmediate();
  EXPECT_EQ(watcher->calls, 1);
  // Destruction is deferred: the object is torn down during the next frame. Already in between,
  // its callbacks must be silent, which the unchanged count of 1 shows.
  world.Destroy(&watcher->Object());
  shared.Count = 2;  // destroyed, not yet torn down: not called
  EXPECT_EQ(watcher->calls, 1);
  Frame();
  shared.Count = 3;
  EXPECT_EQ(shared.Count.SubscriberCount(), 0u) << "destruction dropped the registration";
}

TEST_F(ViewModelTest, ASubscriptionMayOutliveItsSubject) {
  Veldmark::Core::Subscription handle;
  int calls = 0;
  {
    Veldmark::Core::Subject<int> subject{1};
    // The callback runs at once for the value 1 and again for 2, which makes two calls before the
    // subject goes out of scope.
    handle = subject.Connect([&](bool, const int&) { ++calls; });
    subject = 2;
  }
  EXPECT_EQ(calls, 2);
  // Connected() tells that the handle has not been reset, not that its subject still exists.
  EXPECT_TRUE(handle.Connected());
  handle.Reset();  // the subject is gone: nothing to remove, nothing touched
  EXPECT_FALSE(handle.Connected());
}

// A view with a button, a slider and a button the designer left unset.
class PartsView final : public AnimatedView {
 public:
  engine::Ref<engine::ui::Button> button;
  // Never assigned in the test, so each helper that receives it has to cope with an empty
  // reference.
  engine::Ref<engine::ui::Button> unset;
  engine::Ref<engine::ui::Slider> slider;
};

class PartsViewModel final : public ViewModel<PartsView, CounterModel> {
 public:
  // None of these calls checks its part first. The helpers skip an absent one, so a layout may
  // lack a button without breaking the rest of the binding.
  void Bind() override {
    OnClick(view->button, [this] { heard.push_back("click"); });
    OnClick(view->unset, [this] { heard.push_back("unset"); });
    // The event is passed as a pointer to a member, which lets the same helper listen to different
    // events of different parts.
    Listen(view->slider, &engine::ui::Slider::onValueChanged,
           [this](float value) { heard.push_back("slide " + std::to_string(value)); });
    Veldmark::Views::SetShown(view->unset, true);
  }
  void Unbind() override {}
  std::vector<std::string> heard;
};

TEST_F(ViewModelTest, ThePartsOfTheViewAreHeardWhileBoundAndAnAbsentOneIsSkipped) {
  auto* screen = MakeScreen<PartsViewModel, PartsView>("Screen");
  // The parts are attached before the screen opens, because Bind() connects to whatever is there
  // at that moment.
  PartsView& parts = *screen->view;
  parts.button = world.CreateObject("Button", &parts.Object())->AddComponent<engine::ui::Button>();
  parts.slider = world.CreateObject("Slider", &parts.Object())->AddComponent<engine::ui::Slider>();
  module->InitializeModule();
  screen->OpenImmediate();
  parts.button->onClick.Invoke();
  parts.slider->onValueChanged.Invoke(0.5f);
  // The button and slider still exist after closing and still fire, but the view model's handlers
  // are gone, so the second click and the 1.0 are not recorded.
  screen->CloseImmediate();
  parts.button->onClick.Invoke();
  parts.slider->onValueChanged.Invoke(1.0f);
  EXPECT_EQ(screen->heard, (std::vector<std::string>{"click", "slide " + std::to_string(0.5f)}));

  Veldmark::Views::SetShown(parts.button, false);
  EXPECT_FALSE(parts.button->Object().ActiveSelf());
  EXPECT_EQ(Veldmark::Views::ObjectOf(parts.slider), &parts.slider->Object());
  EXPECT_EQ(Veldmark::Views::ObjectOf(parts.unset), nullptr);
}

TEST_F(ViewModelTest, AModelClosesItsScreenThroughTheModuleOrGoesOnWithoutIt) {
  auto* screen = MakeScreen<CounterViewModel>("Screen");
  module->InitializeModule();
  ASSERT_EQ(Veldmark::Core::UIModule::Instance(), module);
  int closed = 0;
  // This scene has no PartsViewModel. Running the action anyway lets the caller's flow continue
  // even when there is nothing to close.
  Veldmark::Core::UIModule::CloseScreen<PartsViewModel>([&] { ++closed; });
  EXPECT_EQ(closed, 1) << "no such screen: the action runs at once";
  screen->OpenImmediate();
  Veldmark::Core::UIModule::CloseScreen<CounterViewModel>([&] { ++closed; });
  EXPECT_EQ(closed, 1) << "not before the close animation has run";
  Run(0.5);
  EXPECT_EQ(closed, 2);
  EXPECT_FALSE(screen->view->IsActive());
}

TEST_F(ViewModelTest, AScreenWithoutAViewReportsItAndStaysClosed) {
  auto* screen = MakeScreen<CounterViewModel>("Screen");
  // Capturing starts before initialization, so the message is caught whichever of the two steps
  // below reports it. Without a view the screen is not announced as activated either.
  screen->view = nullptr;
  engine::LogCapture log;
  module->InitializeModule();
  screen->Open({});
  EXPECT_TRUE(events.empty());
  ASSERT_FALSE(log.Lines().empty());
  EXPECT_NE(log.Lines().front().text.find("has no view"), std::string::npos);
}

TEST_F(ViewModelTest, TheModuleRefusesASecondScreenOfOneType) {
  auto* first = MakeScreen<CounterViewModel>("First");
  MakeScreen<CounterViewModel>("Second");
  engine::LogCapture log;
  module->InitializeModule();
  // The first registration wins, and the lookups by type, by name and by model must agree on it.
  EXPECT_EQ(module->Get<CounterViewModel>(), first);
  EXPECT_EQ(module->Find("CounterViewModel"), first);
  EXPECT_EQ(module->GetModel<CounterModel>(), &first->Model());
  ASSERT_EQ(log.Lines().size(), 1u);
  EXPECT_NE(log.Lines()[0].text.find("a second CounterViewModel"), std::string::npos);
}

// --- Animations ---------------------------------------------------------------

TEST_F(ViewModelTest, AClosingScaleAnimationLeavesTheContentHiddenAtScaleZero) {
  engine::SceneObject* content = world.CreateObject("Popup");
  auto* rect = content->AddComponent<engine::ui::UiRect>();
  world.GetTime().SetPauseFactor(0.0f);  // interface animations run on real time
  // The flag selects the direction: false shrinks and hides the content, true shows and grows it.
  Veldmark::Animations::ScaleAnimation closing(false);
  bool done = false;
  closing.Play(content, [&] { done = true; });
  // The smallest scale is tracked frame by frame, because a brief dip below zero would no longer
  // be visible in the final value.
  float lowest = 1.0f;
  for (int i = 0; i < 10; ++i) {
    Frame();
    lowest = std::min(lowest, rect->scale.x);
  }
  EXPECT_GE(lowest, 0.0f) << "the overshoot never mirrors the popup";
  EXPECT_TRUE(done);
  EXPECT_FALSE(content->ActiveSelf());
  EXPECT_FLOAT_EQ(rect->scale.x, 0.0f);

  Veldmark::Animations::ScaleAnimation opening(true);
  done = false;
  // Play() activates the content itself, before the first frame, so a popup hidden by an earlier
  // close needs no preparation. Its scale grows from the 0 left behind to 1.
  opening.Play(content, [&] { done = true; });
  EXPECT_TRUE(content->ActiveSelf());
  Run(0.2);
  EXPECT_TRUE(done);
  EXPECT_EQ(rect->scale, (engine::Vec2{1.0f, 1.0f}));
}

TEST_F(ViewModelTest, AScreenShownAtOnceAfterAnAnimatedCloseIsFullSize) {
  auto* screen = MakeScreen<CounterViewModel>("Screen");
  auto* rect = screen->view->contentRoot->AddComponent<engine::ui::UiRect>();
  module->InitializeModule();
  screen->Open({});
  Run(0.2);
  screen->Close({});
  Run(0.2);
  EXPECT_FLOAT_EQ(rect->scale.x, 0.0f);
  // The animated close left the content at scale 0, and an immediate open has no animation to
  // enlarge it. It must restore the scale itself, or the screen would be open but invisible.
  screen->OpenImmediate();
  EXPECT_FLOAT_EQ(rect->scale.x, 1.0f);
}

TEST_F(ViewModelTest, TheScreenBlockerSwallowsInputOnlyWhileAnimating) {
  auto* screen = MakeScreen<CounterViewModel>("Screen");
  engine::SceneObject* blocker = world.CreateObject("Blocker", &screen->Object());
  engine::SceneObject* background = world.CreateObject("Background", &screen->Object());
  screen->view->screenBlocker = blocker;
  screen->view->backgroundBlocker = background;
  module->InitializeModule();
  // Neither object was hidden by the test; initialization does that, since an active blocker on a
  // closed screen would swallow input meant for others.
  EXPECT_FALSE(blocker->ActiveSelf());
  EXPECT_FALSE(background->ActiveSelf());
  screen->Open({});
  EXPECT_TRUE(blocker->ActiveSelf());
  Run(0.2);
  EXPECT_FALSE(blocker->ActiveSelf());
  // The two take turns: the screen blocker covers the animation, and the background blocker stays
  // for as long as the screen is open, then goes with it.
  EXPECT_TRUE(background->ActiveSelf());
  screen->Close({});
  EXPECT_TRUE(blocker->ActiveSelf());
  Run(0.2);
  EXPECT_FALSE(blocker->ActiveSelf());
  EXPECT_FALSE(background->ActiveSelf());
}

}  // namespace
}  // namespace ScreenTests
