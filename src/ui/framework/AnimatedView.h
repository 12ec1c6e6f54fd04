#pragma once
// A popup view that animates its content in and out (ScaleAnimation by
// default), with two optional blockers:
// - backgroundBlocker: shown behind the popup while it is open;
// - screenBlocker: a full-screen object that swallows input while an
//   animation runs (and while a screen runs an operation of its own, through
//   ToggleScreenBlocker).
// Every designer-set object may be absent except contentRoot.

#include "engine/core/Handle.h"
#include "ui/framework/ScaleAnimation.h"
#include "ui/framework/View.h"

namespace engine {
class SceneObject;
}  // namespace engine

namespace Veldmark::Views {

class AnimatedView : public Core::View {
 public:
  static void Describe(engine::ComponentType<AnimatedView>& type);

  engine::Ref<engine::SceneObject> backgroundBlocker;
  engine::Ref<engine::SceneObject> screenBlocker;
  engine::Ref<engine::SceneObject> contentRoot;
  Animations::ScaleAnimation openAnimation{true};
  Animations::ScaleAnimation closeAnimation{false};

  using View::Close;
  using View::Open;

  void ToggleScreenBlocker(bool state);

 protected:
  void Open(engine::Callback<> onComplete) override;
  void Close(engine::Callback<> onComplete) override;
  void ToggleImmediate(bool state) override;

  // The animations played; the designer-set scale animations unless a kind
  // plays others.
  virtual Animations::IAnimation& OpenAnimation() { return openAnimation; }
  virtual Animations::IAnimation& CloseAnimation() { return closeAnimation; }
};

}  // namespace Veldmark::Views
