#pragma once
// A panel that slides between its designed place (open) and that place
// moved by `closedOffset` (closed), driven like an animation controller
// with a boolean "open" and a trigger "reset": SetOpen moves it over
// `duration` real seconds (OutBack when opening, InBack when closing);
// after Reset the next SetOpen places it at once. The top bar's coin
// counter slides in and out this way.
//
// The designed place is the UiRect position when the panel is created.
// Starts closed, placed at once.

#include "engine/core/Component.h"
#include "engine/math/Vec2.h"
#include "engine/tween/TweenHandle.h"

namespace engine {
template <typename T>
class ComponentType;
}  // namespace engine

namespace Views {

class SlidingPanel final : public engine::Component {
 public:
  static void Describe(engine::ComponentType<SlidingPanel>& type);

  engine::Vec2 closedOffset{0.0f, 200.0f};
  float duration = 0.35f;

  bool IsOpen() const { return open_; }
  void SetOpen(bool open);
  void Reset();
  // Whether it is moving now.
  bool IsSliding() const { return slide_.IsActive(); }

 protected:
  void OnCreated() override;

 private:
  void Place(engine::Vec2 position);
  engine::Vec2 Target() const;

  engine::Vec2 openPosition_{};
  bool open_ = false;
  bool snapNext_ = true;
  engine::TweenHandle slide_;
};

}  // namespace Views
