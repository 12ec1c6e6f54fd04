#pragma once
// The fill bar, a standalone widget: a bar that fills towards the sum of the
// values it is given (out of 100), showing "%" and the percentage; once it
// reaches 0.99 it empties, hides its text and its own image, and shows the
// open box. When it starts it is given 25.
//
// Each frame while filling, the fill moves toward its target by linear
// interpolation with the factor frame time × lerpSpeed. Main thread only.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace engine {
template <typename T>
class ComponentType;
}  // namespace engine

namespace Behaviours {

class BoxBar final : public engine::Component {
 public:
  static void Describe(engine::ComponentType<BoxBar>& type);

  static inline engine::Ref<BoxBar> bar;

  engine::Ref<engine::ui::Image> Bar;  // the fill image
  engine::Ref<engine::SceneObject> CloseBox;
  engine::Ref<engine::SceneObject> OpenBox;
  engine::Ref<engine::ui::Text> percentText;
  bool control = false;
  float fill = 0;
  float lerpSpeed = 1;
  float value = 0;
  float oldValue = 0;

  void GetValue(float m);

 protected:
  void OnCreated() override;
  void OnStarted() override;
  void EachFrame() override;
  void OnDestroyed() override;
};

}  // namespace Behaviours
