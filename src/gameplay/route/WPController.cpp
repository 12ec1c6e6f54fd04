/*
 * Describes WPController by taking over WPBehaviour's description, adding nothing of its own.
 */
#include "gameplay/route/WPController.h"

#include "engine/reflect/ComponentRegistry.h"

namespace Behaviours {

void WPController::Describe(engine::ComponentType<WPController>& type) {
  type.Inherit<WPBehaviour>();
}

}  // namespace Behaviours
