#pragma once
// CpiExplode: a crash prop, in one of two modes (ragDoll):
// - false: on its first solid contact with anything it hides itself and
//   leaves a copy of explodePref where the other object stands (less
//   explodePos), turned as the other object is;
// - true: it is a trigger zone: whatever collider enters it is made solid,
//   and its rigid body (if any) is thrown by a blast of strength 100 from
//   the other object's position (reach radiusexp); then explodePref as above.
// explosionPos and radius are kept for content. Main thread only.

#include "engine/content/TemplateRef.h"
#include "engine/core/Component.h"
#include "engine/math/Vec3.h"

namespace engine {
template <typename T>
class ComponentType;
}  // namespace engine

namespace Behaviours {

class CpiExplode : public engine::Component {
 public:
  static void Describe(engine::ComponentType<CpiExplode>& type);

  // The strength of the ragDoll mode's push.
  static constexpr float kPushPower = 100.0f;

  engine::TemplateRef explodePref;
  engine::Vec3 explodePos{};  // subtracted from the other object's position
  bool ragDoll = false;
  engine::Vec3 explosionPos{};
  float radius = 0;
  float radiusexp = 0;

 protected:
  void OnCollisionEntered(const engine::Collision& collision) override;
  void OnTriggerEntered(engine::Collider& other) override;

 private:
  void Leave(const engine::SceneObject& other);
};

}  // namespace Behaviours
