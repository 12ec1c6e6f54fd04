/*
 * Hands the route component every field and operation its base type describes.
 */
#include "gameplay/route/WPController.h"

#include "engine/content/ComponentRegistry.h"

namespace Behaviours {

void WPController::Describe(engine::ComponentType<WPController>& type) {
  type.Inherit<WPBehaviour>();
}

}  // namespace Behaviours
