#include "engine/packages/bullettime/BulletTimeEnvironment.h"

#include "engine/reflect/ComponentRegistry.h"
#include "engine/core/World.h"

namespace engine {

void BulletTimeEnvironment::Describe(ComponentType<BulletTimeEnvironment>& type) {
  type.Field("wind", &BulletTimeEnvironment::wind);
}

AudioClipPtr BulletTimeEnvironment::FindClip(std::string_view clipName) const {
  return clipFinder_ ? clipFinder_(clipName) : nullptr;
}

BulletTimeEnvironment* BulletTimeEnvironment::Find(const World& world) {
  return world.FindFirstObjectOfType<BulletTimeEnvironment>();
}

}  // namespace engine
