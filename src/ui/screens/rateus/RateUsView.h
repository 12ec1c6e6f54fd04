#pragma once
// The rate-us popup's view: an animated view with the close button, the
// text asking for a rating and the one shown once a rating is given, and
// the stars from left to right. Designer-set. `_laterButton` (optional) is
// a second way out, wired like the close button.

#include <vector>

#include "engine/core/Handle.h"
#include "ui/framework/AnimatedView.h"

namespace engine {
template <typename T>
class ComponentType;
class SceneObject;
namespace ui {
class Button;
}  // namespace ui
}  // namespace engine

namespace Views {

class RateUsView final : public Veldmark::Views::AnimatedView {
 public:
  static void Describe(engine::ComponentType<RateUsView>& type);

  engine::Ref<engine::ui::Button> _closeButton;
  engine::Ref<engine::ui::Button> _laterButton;
  engine::Ref<engine::SceneObject> _beforeEvaluationText;
  engine::Ref<engine::SceneObject> _afterEvaluationText;
  std::vector<engine::Ref<engine::ui::Button>> _stars;

  engine::ui::Button* CloseButton() const { return _closeButton.Get(); }
  engine::SceneObject* BeforeEvaluationText() const { return _beforeEvaluationText.Get(); }
  engine::SceneObject* AfterEvaluationText() const { return _afterEvaluationText.Get(); }
  const std::vector<engine::Ref<engine::ui::Button>>& Stars() const { return _stars; }
};

}  // namespace Views
