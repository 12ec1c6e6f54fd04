/*
 * Sets off a one-time scripted blast, from a bullet hit or a development key. Both paths end in
 * Explode, whose exploded_ flag lets only the first call through. The blast works in order:
 * effects with their sounds, then objects switched on and off, then the ragdolls, whose bodies are
 * gathered in one pass and pushed in a second.
 */
#include "gameplay/hazards/ExplosionMine.h"

#include "audio/AudioManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/content/ObjectTemplate.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody.h"
#include "engine/reflect/ComponentRegistry.h"
#include "gameplay/props/Blasts.h"
#include "startup/AppEnvironment.h"

namespace Behaviours {

void ExplosionMine::Describe(engine::ComponentType<ExplosionMine>& type) {
  type.Inherit<engine::HitReceiver>();
  type.Field("explosionEffects", &ExplosionMine::explosionEffects);
  type.Field("explosionPos", &ExplosionMine::explosionPos);
  type.Field("ragdollObjects", &ExplosionMine::ragdollObjects);
  type.Field("closingObjects", &ExplosionMine::closingObjects);
  type.Field("truck", &ExplosionMine::truck);
  type.Operation("Explode", &ExplosionMine::Explode);
}

void ExplosionMine::EachFrame() {
  engine::World& world = GetWorld();
  const auto* environment = world.GetService<Managers::AppEnvironment>();
  // Without the environment service the key counts as switched off.
  if (environment == nullptr || !environment->DevelopmentKeys()) return;
  const auto* input = world.GetService<engine::Input>();
  if (input != nullptr && input->GetKeyDown(engine::Key::C)) Explode();
}

void ExplosionMine::PlaySounds(engine::SceneObject& effect) {
  std::vector<engine::AudioSource*> sources;
  effect.GetComponentsInChildren(sources);
  // Looked up once per effect; with no audio manager the sources still play, directly.
  auto* sounds = Managers::AudioManager::FindInstance();
  for (engine::AudioSource* source : sources) {
    if (sounds != nullptr) {
      sounds->Play(source);  // under the player's mute
    } else {
      source->Play();
    }
  }
}

void ExplosionMine::OnHit(const engine::RaycastHit& hit, engine::Bullet& bullet) {
  Explode();
  engine::HitReceiver::OnHit(hit, bullet);
}

void ExplosionMine::Explode() {
  if (exploded_) return;
  // Set before any work, so a call that comes back in during the blast returns at once.
  exploded_ = true;
  engine::World& world = GetWorld();
  if (engine::SceneObject* marker = explosionPos.Get()) {
    for (const engine::TemplateRef& effect : explosionEffects) {
      if (!effect.IsSet()) continue;
      engine::SceneObject* copy = effect.Get()->Instantiate(world, marker);
      if (copy == nullptr) continue;
      // The copy is a child of the marker, so a zero local position puts it exactly on the marker.
      copy->GetTransform().SetLocalPosition({});
      PlaySounds(*copy);
      world.Destroy(copy, Blasts::kEffectLifetime);
    }
  }
  for (const auto& shown : truck) {
    if (engine::SceneObject* object = shown.Get()) object->SetActive(true);
  }
  for (const auto& hidden : closingObjects) {
    if (engine::SceneObject* object = hidden.Get()) object->SetActive(false);
  }
  collected_.clear();
  for (const auto& ragdoll : ragdollObjects) {
    engine::SceneObject* object = ragdoll.Get();
    if (object == nullptr) continue;
    object->SetActive(true);
    // A kinematic body does not answer to forces, so this has to come before the push below.
    if (auto* body = object->GetComponent<engine::Rigidbody>()) body->SetIsKinematic(false);
    std::vector<engine::Rigidbody*> bodies;
    object->GetComponentsInChildren(bodies);
    for (engine::Rigidbody* body : bodies) collected_.push_back(body);
  }
  for (const auto& entry : collected_) {
    engine::Rigidbody* body = entry.Get();
    if (body == nullptr) continue;
    // Only the sideways part follows the body's facing: a forward x of 0.5 gives (15, 15, 0), and
    // -1 gives (-30, 15, 0).
    const float forwardX = body->GetTransform().Forward().x;
    body->AddForce({2.0f * kThrow * forwardX, kThrow, 0.0f}, engine::ForceMode::Impulse);
  }
}

}  // namespace Behaviours
