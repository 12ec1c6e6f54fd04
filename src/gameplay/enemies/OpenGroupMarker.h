#pragma once
// OpenGroupMarker: points the TargetIndicatorView on its object at the
// level's open enemy group, measured from the player, so the interface's
// marker shows where to look (on screen over the group, at the screen's edge
// with its arrow when the group is out of view). Each frame: while a mission
// is in play and the player stands at a cover with gun control and the scope
// closed, the view's target is the open group's position object and its
// player the player's object; otherwise (running, aiming through the scope,
// the bullet camera, the mission over) both are cleared and the marker
// fades out. Main thread only.

#include "engine/core/Component.h"

namespace engine {
template <typename T>
class ComponentType;
}

namespace Views {

class OpenGroupMarker : public engine::Component {
 public:
  static void Describe(engine::ComponentType<OpenGroupMarker>& type);

 protected:
  void EachFrame() override;
};

}  // namespace Views
