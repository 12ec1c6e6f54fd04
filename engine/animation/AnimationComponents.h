#pragma once
// The animation module's component types and enums, for content files:
// Animator and ClipPlayer, with WrapMode and PoseKind (by Pose.h's
// lower-case names, as controller files write them). Called by
// RegisterEngineComponents.

namespace engine {

class ComponentRegistry;

void RegisterAnimationComponents(ComponentRegistry& registry);

}  // namespace engine
