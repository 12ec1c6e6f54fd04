#pragma once
// An indicator with two pictures: `passed` while State is true, `notPassed`
// while it is false, shown on `image` (the Image on its object when not set).
// The picture is applied when the object is created and whenever State is
// written.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
template <typename T>
class ComponentType;
namespace ui {
class Image;
}  // namespace ui
}  // namespace engine

namespace Views {

class OnOffIndicator : public engine::Component {
 public:
  static void Describe(engine::ComponentType<OnOffIndicator>& type);

  bool state = false;
  engine::Ref<engine::ui::Image> image;
  std::string notPassed;
  std::string passed;

  bool State() const { return state; }
  void SetState(bool value);

 protected:
  void OnCreated() override;

 private:
  void Apply();
};

}  // namespace Views
