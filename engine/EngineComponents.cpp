/*
 * Passes one registry by reference through the modules' registration functions, so their types all
 * end up in the same place. It keeps no state of its own; a new engine module becomes known to
 * content files by adding its include and its call here.
 */
#include "engine/EngineComponents.h"

#include "engine/animation/AnimationComponents.h"
#include "engine/audio/AudioComponents.h"
#include "engine/reflect/ComponentRegistry.h"
#include "engine/navigation/NavigationComponents.h"
#include "engine/packages/bullettime/BulletTimeComponents.h"
#include "engine/packages/waypoints/WaypointComponents.h"
#include "engine/physics/PhysicsComponents.h"
#include "engine/render/RenderComponents.h"
#include "engine/ui/UiComponents.h"

namespace engine {

void RegisterEngineComponents(ComponentRegistry& registry) {
  // One call per engine module's registration function, in module order.
  RegisterAnimationComponents(registry);
  RegisterRenderComponents(registry);
  RegisterAudioComponents(registry);
  RegisterPhysicsComponents(registry);
  RegisterNavigationComponents(registry);
  ui::RegisterUiComponents(registry);
  RegisterWaypointComponents(registry);
  RegisterBulletTimeComponents(registry);
}

}  // namespace engine
