// The rate-us popup: view and view model.
#include "engine/core/SceneObject.h"
#include "engine/reflect/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "ui/screens/rateus/RateUsReviewController.h"
#include "ui/screens/rateus/RateUsViewModel.h"

namespace Views {

void RateUsView::Describe(engine::ComponentType<RateUsView>& type) {
  type.Inherit<Veldmark::Views::AnimatedView>();
  type.Field("_closeButton", &RateUsView::_closeButton);
  type.Field("_laterButton", &RateUsView::_laterButton);
  type.Field("_beforeEvaluationText", &RateUsView::_beforeEvaluationText);
  type.Field("_afterEvaluationText", &RateUsView::_afterEvaluationText);
  type.Field("_stars", &RateUsView::_stars);
}

}  // namespace Views

namespace ViewModels {
namespace {

// Colours the Image on the button's own object; an unset star or one without an Image is skipped.
void PaintStar(const engine::Ref<engine::ui::Button>& star, engine::Color color) {
  if (!star) return;
  if (auto* picture = star->Object().GetComponent<engine::ui::Image>()) picture->color = color;
}

}  // namespace

void RateUsViewModel::Describe(engine::ComponentType<RateUsViewModel>& type) {
  type.Field("view", &RateUsViewModel::view);
}

void RateUsViewModel::Bind() {
  Views::RateUsView* v = view.Get();
  if (v == nullptr) return;
  // Both buttons get the same handler, and an unset one is passed over, so a layout may have
  // either or both.
  for (const engine::Ref<engine::ui::Button>& way : {v->_closeButton, v->_laterButton}) {
    if (engine::ui::Button* button = way.Get()) {
      Listen(*button, button->onClick, [this] { Model().Close(); });
    }
  }
  // Set on each Bind because Rate leaves the two texts swapped.
  if (engine::SceneObject* before = v->BeforeEvaluationText()) before->SetActive(true);
  if (engine::SceneObject* after = v->AfterEvaluationText()) after->SetActive(false);
  for (std::size_t i = 0; i < v->_stars.size(); ++i) {
    // White with zero alpha: the star's picture is transparent, whatever an earlier rating
    // painted, while its button is still connected below.
    PaintStar(v->_stars[i], engine::Color{1, 1, 1, 0});
    if (engine::ui::Button* star = v->_stars[i].Get()) {
      // The first star, index 0, stands for rating 1. The number is captured by value, so each
      // handler keeps its own.
      const auto value = static_cast<std::int32_t>(i + 1);
      Listen(*star, star->onClick, [this, value] { Rate(value); });
    }
  }
}

void RateUsViewModel::Rate(std::int32_t value) {
  Views::RateUsView* v = view.Get();
  if (v == nullptr) return;
  if (engine::SceneObject* before = v->BeforeEvaluationText()) before->SetActive(false);
  if (engine::SceneObject* after = v->AfterEvaluationText()) after->SetActive(true);
  // Bounded by the rating and by the number of stars: Rate(4) paints indices 0 to 3, and with only
  // three stars it stops after index 2.
  for (std::int32_t i = 0; i < value && i < static_cast<std::int32_t>(v->_stars.size()); ++i) {
    PaintStar(v->_stars[static_cast<std::size_t>(i)], engine::Color::White());
  }
  // With the default threshold of 5, a rating of 4 ends here and a rating of 5 goes on.
  if (value < Model().PassThreshold) return;
  // Without a controller the rating ends here too, with the texts swapped and the stars painted.
  if (Controls::RateUsReviewController* review = Controls::RateUsReviewController::Instance()) {
    StartRoutine(review->TriggerNativeRateUsPopup());
  }
}

}  // namespace ViewModels
