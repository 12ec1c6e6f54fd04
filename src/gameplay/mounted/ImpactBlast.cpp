/*
 * Calls Explode once, at start, on the ExplosionObjects of the same object; with none there it
 * logs an error and does nothing more.
 */
#include "gameplay/mounted/ImpactBlast.h"

#include "core/EngineExtensions.h"
#include "engine/reflect/ComponentRegistry.h"
#include "gameplay/hazards/ExplosionObjects.h"

namespace Behaviours {

void ImpactBlast::Describe(engine::ComponentType<ImpactBlast>& /*type*/) {}

void ImpactBlast::OnStarted() {
  auto* blast = GetComponent<ExplosionObjects>();
  if (blast == nullptr) {
    Extensions::EngineExtensions::LogError(*this, "needs an ExplosionObjects beside it");
    return;
  }
  blast->Explode();
}

}  // namespace Behaviours
