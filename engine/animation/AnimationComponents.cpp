/*
 * Publishes the animation module's enums and components under the text names that content uses.
 * The strings given here are therefore part of the content format: renaming one breaks files that
 * already use it.
 */
#include "engine/animation/AnimationComponents.h"

#include "engine/animation/Animator.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/animation/Pose.h"
#include "engine/reflect/ComponentRegistry.h"

namespace engine {

void RegisterAnimationComponents(ComponentRegistry& registry) {
  registry.RegisterEnum<WrapMode>("WrapMode", {{"Once", WrapMode::Once},
                                               {"Loop", WrapMode::Loop},
                                               {"PingPong", WrapMode::PingPong},
                                               {"ClampForever", WrapMode::ClampForever}});
  // The names come from ToString, so content and code share one spelling for each pose. The list
  // itself is written by hand: a value added to PoseKind has no name in the registry until a line
  // is added here.
  registry.RegisterEnum<PoseKind>("PoseKind", {{ToString(PoseKind::None), PoseKind::None},
                                               {ToString(PoseKind::Idle), PoseKind::Idle},
                                               {ToString(PoseKind::Walk), PoseKind::Walk},
                                               {ToString(PoseKind::Run), PoseKind::Run},
                                               {ToString(PoseKind::Crouch), PoseKind::Crouch},
                                               {ToString(PoseKind::Fire), PoseKind::Fire},
                                               {ToString(PoseKind::Reload), PoseKind::Reload},
                                               {ToString(PoseKind::Crawl), PoseKind::Crawl},
                                               {ToString(PoseKind::Jump), PoseKind::Jump},
                                               {ToString(PoseKind::Vault), PoseKind::Vault},
                                               {ToString(PoseKind::Dead), PoseKind::Dead},
                                               {ToString(PoseKind::Open), PoseKind::Open}});
  // What content can set on an Animator is listed in Animator::Describe, not here.
  registry.Register<Animator>("Animator");
  registry.Register<ClipPlayer>("ClipPlayer");
}

}  // namespace engine
