#pragma once
// TutorialBaseBehaviour: the base of every on-screen tutorial. The tutorial
// manager makes a copy of a tutorial template under the in-game panel and
// calls Initialize() once; Dispose() removes the copy (once, however often
// it is called). Main thread only.

#include "engine/core/Component.h"

namespace engine {
template <typename T>
class ComponentType;
}

namespace Behaviours {

class TutorialBaseBehaviour : public engine::Component {
 public:
  static void Describe(engine::ComponentType<TutorialBaseBehaviour>& type);

  virtual void Initialize() {}
  // Destroys the tutorial's object at the end of this frame.
  virtual void Dispose();
  bool Disposed() const { return disposed_; }

 private:
  bool disposed_ = false;
};

}  // namespace Behaviours
