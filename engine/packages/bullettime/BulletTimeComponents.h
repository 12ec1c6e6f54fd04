#pragma once
// The bullet-time camera kit's component types, for content files.

namespace engine {

class ComponentRegistry;

// Registers Bullet, HitReceiver, CameraPreset, ActionCamera and
// BulletTimeEnvironment.
void RegisterBulletTimeComponents(ComponentRegistry& registry);

}  // namespace engine
