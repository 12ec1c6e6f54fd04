/*
 * Keeps one list of enabled effects per world and steps each of them on its chosen clock.
 */
#include "engine/render/ParticleSimulation.h"

#include <algorithm>
#include <memory>

#include "engine/core/World.h"
#include "engine/render/ParticleEffect.h"

namespace engine {

ParticleSimulation& ParticleSimulation::In(World& world) {
  if (auto* simulation = world.GetService<ParticleSimulation>()) return *simulation;
  return world.AddService(std::make_unique<ParticleSimulation>());
}

void ParticleSimulation::Add(ParticleEffect& effect) {
  const Ref<ParticleEffect> ref(&effect);
  // The duplicate check keeps an effect added twice from being stepped twice a frame.
  if (std::find(effects_.begin(), effects_.end(), ref) == effects_.end()) effects_.push_back(ref);
}

void ParticleSimulation::Remove(ParticleEffect& effect) {
  // Entries whose effect no longer exists are dropped here too.
  std::erase_if(effects_, [&effect](const Ref<ParticleEffect>& r) {
    return r.Get() == nullptr || r.Get() == &effect;
  });
}

void ParticleSimulation::Update(World& world) {
  const Time& time = world.GetTime();
  // Iterating over a copy lets effects be added or removed during the pass without invalidating
  // the loop.
  pass_ = effects_;
  for (const Ref<ParticleEffect>& ref : pass_) {
    ParticleEffect* e = ref.Get();
    if (e == nullptr || !e->IsActiveAndEnabled()) continue;
    e->Simulate(e->useUnscaledTime ? time.UnscaledDeltaTime() : time.DeltaTime());
  }
}

}  // namespace engine
