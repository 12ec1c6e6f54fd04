#pragma once
// CameraShake: shakes a camera. While the shared shakeDuration lasts, the
// camera's local position jumps to a random point within shakeAmount of
// where it rests (originalPos, taken when the shaker is enabled) and the
// duration runs down by frame time × decreaseFactor; the shared shakeAmount
// runs down the same way, and once it is spent both are cleared and the
// camera rests again. Whoever starts a shake sets the two statics; every
// shaker follows them. Game time. Main thread only.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Vec3.h"

namespace engine {
template <typename T>
class ComponentType;
}

namespace Controller {

class CameraShake : public engine::Component {
 public:
  static void Describe(engine::ComponentType<CameraShake>& type);

  static inline float shakeDuration = 0.0f;
  static inline float shakeAmount = 0.7f;

  engine::Ref<engine::SceneObject> camTransform;  // this object when unset
  float decreaseFactor = 1.0f;
  engine::Vec3 originalPos{};

 protected:
  void OnCreated() override;
  void OnEnabled() override;
  void EachFrame() override;
};

}  // namespace Controller
