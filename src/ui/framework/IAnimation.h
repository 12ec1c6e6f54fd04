#pragma once
// An animation a view plays on its content object when it opens or closes.

#include "engine/core/Callback.h"

namespace engine {
class SceneObject;
}  // namespace engine

namespace Veldmark::Animations {

class IAnimation {
 public:
  virtual ~IAnimation() = default;
  // Animates `contentRoot`, then calls `onComplete` (also when there is
  // nothing to animate, so a view never waits for ever).
  virtual void Play(engine::SceneObject* contentRoot, engine::Callback<> onComplete) = 0;
};

}  // namespace Veldmark::Animations
