#pragma once
// destroyMe: the mortar's muzzle flare, pooled. Each time it is shown it is
// hidden again 5 game seconds later, back at the mortar's first flash
// marker; hiding it ends that wait (a hidden object's routines stop), and
// showing it again schedules afresh.
// The flare tagged "Impact" is removed once its `timer` reaches `deathtimer`.
// Main thread only.

#include "engine/core/Component.h"
#include "engine/math/Quat.h"
#include "engine/math/Vec3.h"

namespace engine {
template <typename T>
class ComponentType;
}  // namespace engine

namespace Behaviours {

class destroyMe : public engine::Component {
 public:
  static void Describe(engine::ComponentType<destroyMe>& type);

  static constexpr float kHideAfter = 5.0f;

  float timer = 0;
  float deathtimer = 10;
  engine::Vec3 startPos{};
  engine::Quat startRot{};

  // Back to the mortar's first flash marker, hidden.
  void Disable();

 protected:
  void OnStarted() override;
  void OnEnabled() override;
  void EachFrame() override;
};

}  // namespace Behaviours
