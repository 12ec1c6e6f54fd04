#pragma once
// SetRenderQueue: sets the drawing order of its object's renderer's
// materials when it starts: the first material takes `queue`, then material
// i takes queues[i] for every i the list and the materials both have.
// Nothing happens without a renderer with a material, or with `queues`
// empty. Main thread only.

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"

namespace engine {
template <typename T>
class ComponentType;
}

namespace Behaviours {

class SetRenderQueue : public engine::Component {
 public:
  static void Describe(engine::ComponentType<SetRenderQueue>& type);

  std::int32_t queue = 1;
  std::vector<std::int32_t> queues;

 protected:
  void OnStarted() override;
};

}  // namespace Behaviours
