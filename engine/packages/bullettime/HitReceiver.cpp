/*
 * Answers a bullet's hit with effect copies and plays named sounds on request. OnHit passes each
 * effect to ShowEffect, which places a copy in the world and schedules its removal. PlayHitSound
 * resolves a clip through the scene's environment, builds a temporary object around an audio
 * source, lets listeners adjust that source, and then plays it. The sound object is removed by a
 * routine that waits in real time.
 */
#include "engine/packages/bullettime/HitReceiver.h"

#include "engine/audio/AudioSource.h"
#include "engine/reflect/ComponentRegistry.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/math/Quat.h"
#include "engine/packages/bullettime/BulletTimeEnvironment.h"
#include "engine/physics/RaycastHit.h"
#include "engine/routines/Routine.h"

namespace engine {
namespace {

// A hit sound's object goes once its clip has played; real time, because
// sounds play on real time whatever the time scale.
Routine RemoveAfterRealSeconds(Ref<SceneObject> object, float seconds) {
  // The object may be destroyed by something else during the wait, so the handle is resolved again
  // afterwards instead of holding a raw pointer across it.
  co_await WaitRealSeconds{seconds};
  if (SceneObject* o = object.Get()) o->GetWorld().Destroy(o);
}

// Slack after the clip's end before its object goes.
constexpr float kSoundTail = 0.1f;

}  // namespace

void HitReceiver::Describe(ComponentType<HitReceiver>& type) {
  type.Field("effects", &HitReceiver::effects);
  type.Field("doubleHitEffect", &HitReceiver::doubleHitEffect);
  type.Field("hitSounds", &HitReceiver::hitSounds);
  type.Field("suffix", &HitReceiver::suffix);
}

void HitReceiver::OnHit(const RaycastHit& hit, Bullet& bullet) {
  (void)bullet;
  for (const ImpactEffect& effect : effects) ShowEffect(effect, hit);
  // The count already includes the current hit, so 2 means the second strike. This effect is added
  // to the regular ones and does not replace them.
  if (hitCount_ >= 2 && doubleHitEffect.effect.IsSet()) ShowEffect(doubleHitEffect, hit);
}

void HitReceiver::ShowEffect(const ImpactEffect& effect, const RaycastHit& hit) {
  if (!effect.effect.IsSet()) return;
  World& world = GetWorld();
  SceneObject* copy = effect.effect.Instantiate(world);
  if (copy == nullptr) return;
  const Quat facing = SqrLength(hit.normal) > 0 ? Quat::LookRotation(hit.normal) : Quat{};
  copy->GetTransform().SetPositionAndRotation(hit.point, facing);
  // With a duration of 0 or less no removal is scheduled here.
  if (effect.duration > 0) world.Destroy(copy, effect.duration);
}

void HitReceiver::PlayHitSound(int index, Vec3 point) {
  if (hitSounds.empty()) return;
  // The negative test comes first because casting a negative index to an unsigned size would turn
  // it into a huge number.
  if (index < 0 || static_cast<std::size_t>(index) >= hitSounds.size()) {
    Log::Warningf("[{}]: hit sound {} asked for; it has {}", DisplayName(), index,
                  hitSounds.size());
    return;
  }
  const std::string& name = hitSounds[static_cast<std::size_t>(index)];
  World& world = GetWorld();
  BulletTimeEnvironment* environment = BulletTimeEnvironment::Find(world);
  AudioClipPtr clip = environment != nullptr ? environment->FindClip(name) : nullptr;
  // A missing environment also ends here as a null clip, which is why the environment can be used
  // below without another check.
  if (clip == nullptr) {
    Log::Warningf("[{}]: no clip named '{}' for a hit sound", DisplayName(), name);
    return;
  }
  SceneObject* holder = world.CreateObject("HitSound");
  holder->GetTransform().SetPosition(point);
  auto* source = holder->AddComponent<AudioSource>();
  source->playOnAwake = false;
  source->spatialBlend = 1;
  source->clip = clip;
  // Listeners run before Play and before the pitch is read, so a pitch they set also counts in the
  // lifetime worked out below.
  environment->hitSoundStarted.Invoke(*source);
  source->Play();
  // The floor keeps the division valid for a zero or negative pitch. A 2 second clip at pitch 0.5
  // lasts 4 seconds, so its object goes after 4.1.
  const float pitch = source->pitch > 0.01f ? source->pitch : 0.01f;
  source->StartRoutine(
      RemoveAfterRealSeconds(holder, static_cast<float>(clip->Length()) / pitch + kSoundTail));
}

}  // namespace engine
