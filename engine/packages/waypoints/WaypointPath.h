#pragma once
// WaypointPath: a route as an ordered list of position markers (scene
// objects whose positions are the waypoints). A WaypointMover walks it; the
// path itself does nothing each frame.
//
// The markers belong to their scene (usually the level); the path only
// refers to them, so a marker that is destroyed reads as missing.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {

template <typename T>
class ComponentType;

class WaypointPath : public Component {
 public:
  static void Describe(ComponentType<WaypointPath>& type);

  // --- Designer-set -------------------------------------------------------
  // The waypoints, in the order they are visited.
  std::vector<Ref<SceneObject>> waypoints;

  // Number of entries (missing markers included).
  int Count() const { return static_cast<int>(waypoints.size()); }
  // The marker at `index`, or nullptr when the index is out of range or the
  // marker is gone.
  SceneObject* At(int index) const;
};

}  // namespace engine
