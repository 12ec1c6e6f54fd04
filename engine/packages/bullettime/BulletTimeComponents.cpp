/*
 * Binds five component classes to string names in the registry it is given and keeps no state of
 * its own. The strings are literals separate from the class names, so renaming a class leaves its
 * registered name unchanged.
 */
#include "engine/packages/bullettime/BulletTimeComponents.h"

#include "engine/reflect/ComponentRegistry.h"
#include "engine/packages/bullettime/ActionCamera.h"
#include "engine/packages/bullettime/Bullet.h"
#include "engine/packages/bullettime/BulletTimeEnvironment.h"
#include "engine/packages/bullettime/CameraPreset.h"
#include "engine/packages/bullettime/HitReceiver.h"

namespace engine {

void RegisterBulletTimeComponents(ComponentRegistry& registry) {
  registry.Register<Bullet>("Bullet");
  registry.Register<HitReceiver>("HitReceiver");
  registry.Register<CameraPreset>("CameraPreset");
  registry.Register<ActionCamera>("ActionCamera");
  registry.Register<BulletTimeEnvironment>("BulletTimeEnvironment");
}

}  // namespace engine
