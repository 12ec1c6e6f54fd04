#pragma once
// One dot of a page indicator: SetState shows or hides its `indicator`.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
template <typename T>
class ComponentType;
class SceneObject;
}  // namespace engine

namespace Views {

class PageIndicatorElement final : public engine::Component {
 public:
  static void Describe(engine::ComponentType<PageIndicatorElement>& type);

  engine::Ref<engine::SceneObject> indicator;

  void SetState(bool state);
};

}  // namespace Views
