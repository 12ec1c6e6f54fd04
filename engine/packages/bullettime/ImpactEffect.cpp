/*
 * Names the record's two fields for reflection, so components can expose whole effects as fields.
 */
#include "engine/packages/bullettime/ImpactEffect.h"

#include "engine/reflect/ComponentRegistry.h"

namespace engine {

void ImpactEffect::Describe(RecordType<ImpactEffect>& type) {
  type.Field("effect", &ImpactEffect::effect);
  type.Field("duration", &ImpactEffect::duration);
}

}  // namespace engine
