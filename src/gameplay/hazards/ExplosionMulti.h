#pragma once
// ExplosionMulti: a group of explosives that goes off together. expList
// names the group's explosive objects (ExplosionObjects); a member leaves the
// list on its first hit, and the member whose hit empties the list explodes,
// its blast setting off whichever others lie in its radius. A member that
// another blast sets off (a chain) leaves the list too, but a chain never sets
// the whole group off.
//
// OnFollowCameraControl chooses the bullet camera's preset for the next
// shot: the long follow (an index drawn from [2, 4)) when one member is left,
// else preset 1. Main thread only.

#include <cstddef>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
template <typename T>
class ComponentType;
}  // namespace engine

namespace Behaviours {

class ExplosionMulti : public engine::Component {
 public:
  static void Describe(engine::ComponentType<ExplosionMulti>& type);

  std::vector<engine::Ref<engine::SceneObject>> expList;

  // Sets the action camera's presetIndex (see above); nothing without one.
  void OnFollowCameraControl();

  // Whether `member` is listed.
  bool Has(const engine::SceneObject& member) const;
  // Takes `member` off the list (nothing when it is not on it).
  void Remove(const engine::SceneObject& member);
  // Members still listed, those removed from the scene left out.
  std::size_t Count() const;
};

}  // namespace Behaviours
