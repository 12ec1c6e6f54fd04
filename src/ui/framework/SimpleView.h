#pragma once
// A view without animation: shows or hides its content object at once.

#include "engine/core/Handle.h"
#include "ui/framework/View.h"

namespace engine {
class SceneObject;
}  // namespace engine

namespace Veldmark::Views {

class SimpleView : public Core::View {
 public:
  static void Describe(engine::ComponentType<SimpleView>& type);

  engine::Ref<engine::SceneObject> contentRoot;

  using View::Close;
  using View::Open;

 protected:
  void Open(engine::Callback<> onComplete) override;
  void Close(engine::Callback<> onComplete) override;
  void ToggleImmediate(bool state) override;
};

}  // namespace Veldmark::Views
