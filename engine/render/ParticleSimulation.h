#pragma once
// ParticleSimulation: the engine service that advances every enabled
// ParticleEffect once per frame, in the services' Update, on game time (or
// real time for effects set to unscaled time). Effects register themselves
// while enabled; a world gets the service the first time an effect is
// enabled. An effect enabled during the pass is first advanced next frame.

#include <cstddef>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/WorldService.h"

namespace engine {

class ParticleEffect;

class ParticleSimulation final : public WorldService {
 public:
  // The world's simulation, added to the world when it has none.
  static ParticleSimulation& In(World& world);

  // Called by the effects as they are enabled and disabled.
  void Add(ParticleEffect& effect);
  void Remove(ParticleEffect& effect);
  std::size_t EffectCount() const { return effects_.size(); }

  void Update(World& world) override;

 private:
  std::vector<Ref<ParticleEffect>> effects_;
  std::vector<Ref<ParticleEffect>> pass_;
};

}  // namespace engine
