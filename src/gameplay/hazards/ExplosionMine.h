#pragma once
// ExplosionMine: a scripted mine, a hit receiver of the bullet-time kit. A
// hit sets it off (Explode), then the kit's impact effects show. The blast
// copies every template of explosionEffects under the explosionPos marker
// (removed 5 s later), shows every object of `truck`, hides every object of
// closingObjects, and shows every object of ragdollObjects (the bodies
// placed for the blast), makes it dynamic and throws every rigid body in it
// and its children with the impulse (2 × 15 × its forward x, 15, 0). The
// effects' sound sources play under the audio manager's mute.
//
// A mine goes off once: later hits get only the kit's impact effects. With
// `--dev` the key C sets it off. Main thread only.

#include <vector>

#include "engine/content/TemplateRef.h"
#include "engine/core/Handle.h"
#include "engine/packages/bullettime/HitReceiver.h"

namespace engine {
template <typename T>
class ComponentType;
class Rigidbody;
}  // namespace engine

namespace Behaviours {

class ExplosionMine : public engine::HitReceiver {
 public:
  static void Describe(engine::ComponentType<ExplosionMine>& type);

  // The throw: (2 × kThrow × forward x, kThrow, 0) as an impulse.
  static constexpr float kThrow = 15.0f;

  std::vector<engine::TemplateRef> explosionEffects;
  engine::Ref<engine::SceneObject> explosionPos;  // marker the effects go under
  std::vector<engine::Ref<engine::SceneObject>> ragdollObjects;
  std::vector<engine::Ref<engine::SceneObject>> closingObjects;
  std::vector<engine::Ref<engine::SceneObject>> truck;

  void OnHit(const engine::RaycastHit& hit, engine::Bullet& bullet) override;
  void Explode();

  bool Exploded() const { return exploded_; }
  // The bodies the blast threw.
  const std::vector<engine::Ref<engine::Rigidbody>>& Collected() const { return collected_; }

 protected:
  void EachFrame() override;

 private:
  void PlaySounds(engine::SceneObject& effect);

  std::vector<engine::Ref<engine::Rigidbody>> collected_;
  bool exploded_ = false;
};

}  // namespace Behaviours
