#pragma once
// ReplayButton: a button's handler that reloads the game scene from its file
// ("UIFullScene" in the button's content: a full reload of the game scene).
// Stateless.

#include "engine/core/Component.h"

namespace engine {
template <typename T>
class ComponentType;
}

namespace Miscellaneous {

class ReplayButton : public engine::Component {
 public:
  static void Describe(engine::ComponentType<ReplayButton>& type);
  void Replay();
};

}  // namespace Miscellaneous
