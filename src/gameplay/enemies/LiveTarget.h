#pragma once
// LiveTarget: puts a target or soldier placed by hand in an enemy group on
// the enemy manager's live list while it is active, so that its death (its
// DamageManager) counts toward clearing the group. Spawned soldiers are
// listed by their spawner instead.
//
// Listed when enabled on an active object (its group opened); taken off
// when disabled (its group closed, the character hidden at death). One
// destroyed while listed is left to the enemy manager, which takes it off at
// the end of the frame and clears the group if it was the last. Main thread only.

#include "engine/core/Component.h"

namespace Behaviours {

class LiveTarget : public engine::Component {
 protected:
  void OnEnabled() override;
  void OnDisabled() override;
};

}  // namespace Behaviours
