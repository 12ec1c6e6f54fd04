#pragma once
// ImpactBlast: sets off the blast of its own object (an ExplosionObjects)
// as soon as the object starts, where it was made: a mortar shell's impact
// copy carries one, so the shell harms what it lands among. Main thread only.

#include "engine/core/Component.h"

namespace engine {
template <typename T>
class ComponentType;
}  // namespace engine

namespace Behaviours {

class ImpactBlast : public engine::Component {
 public:
  static void Describe(engine::ComponentType<ImpactBlast>& type);

 protected:
  void OnStarted() override;
};

}  // namespace Behaviours
