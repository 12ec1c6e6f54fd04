/*
 * Answers tag lookups from the world's own search and stores only the declared tags, so that an
 * empty result can be told from an unknown tag.
 */
#include "engine/packages/targets/TargetRegistry.h"

#include <memory>

#include "engine/core/World.h"

namespace engine {

void TargetRegistry::DeclareTag(std::string tag) {
  if (!tag.empty()) declared_.insert(std::move(tag));
}

bool TargetRegistry::IsDeclared(std::string_view tag) const {
  return declared_.contains(tag);
}

std::optional<std::vector<SceneObject*>> TargetRegistry::ObjectsWithTag(
    std::string_view tag) const {
  std::vector<SceneObject*> found = world_->FindObjectsWithTag(tag);
  // Declaration matters only when nothing was found; a tag some object bears needs none.
  if (found.empty() && !IsDeclared(tag)) return std::nullopt;
  return found;
}

TargetRegistry& Targets(World& world) {
  if (auto* registry = world.GetService<TargetRegistry>()) return *registry;
  return world.AddService(std::make_unique<TargetRegistry>(world));
}

}  // namespace engine
