#pragma once
// AllyAnimation: a figure that holds one pose (an ally standing guard, a
// hostage kneeling). When it starts it asks the AnimationController on its
// object to play the state named `AnimName`. Main thread only.

#include <string>

#include "engine/core/Component.h"

namespace engine {
template <typename T>
class ComponentType;
}

namespace Controller {

class AllyAnimation : public engine::Component {
 public:
  static void Describe(engine::ComponentType<AllyAnimation>& type);

  std::string AnimName;

 protected:
  void OnStarted() override;
};

}  // namespace Controller
