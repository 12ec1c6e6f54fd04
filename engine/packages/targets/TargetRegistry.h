#pragma once
// TargetRegistry: the objects a soldier may take as its target, found by
// tag. A thin layer over the world's find by tag (World::FindObjectsWithTag):
// it answers with the active objects that bear the tag, in creation order,
// and says when it does not know a tag at all.
//
// A tag is known when some active object bears it now, or when it has been
// declared (DeclareTag). So a declared tag whose objects are all gone gives
// an empty list, while a tag that was never declared and is borne by nothing
// is unknown: callers searching several tags in turn can stop there.
//
// One per world, as a world service: Targets(world) finds it, adding one on
// first use. Main thread only.

#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/WorldService.h"

namespace engine {

class SceneObject;

class TargetRegistry final : public WorldService {
 public:
  explicit TargetRegistry(World& world) : world_(&world) {}

  // Makes `tag` known even while nothing bears it. Empty tags are ignored.
  void DeclareTag(std::string tag);
  bool IsDeclared(std::string_view tag) const;

  // The active objects bearing `tag`, or nullopt when the tag is unknown.
  // The pointers are for the span of the caller's frame; keep Refs beyond it.
  std::optional<std::vector<SceneObject*>> ObjectsWithTag(std::string_view tag) const;

 private:
  World* world_;
  std::set<std::string, std::less<>> declared_;
};

// The world's target registry, added on first use when the world has none.
TargetRegistry& Targets(World& world);

}  // namespace engine
