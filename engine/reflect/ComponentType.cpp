/*
 * Looks up a type's operations by name and builds its prototype on demand.
 */
#include "engine/reflect/ComponentType.h"

#include "engine/core/Component.h"

namespace engine {

const OperationInfo* ComponentTypeInfo::FindOperation(std::string_view operationName) const {
  for (const OperationInfo& op : operations) {
    if (op.name == operationName) return &op;
  }
  return nullptr;
}

const Component& ComponentTypeInfo::Prototype() const {
  // Made once, so the reference lives as long as this info.
  if (!prototype_) prototype_ = create();
  return *prototype_;
}

}  // namespace engine
