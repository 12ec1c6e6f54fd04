#pragma once
// What a character's body is doing, for the renderer to draw: the kind of
// pose and how far through its cycle it is. Animation states and clips name
// a pose; the animator and the clip player report the current one. Headless
// runs compute poses the same way and simply never draw them.

#include <optional>
#include <string_view>

namespace engine {

enum class PoseKind {
  None,  // nothing to draw differently (props, the default)
  Idle,  // standing
  Walk,
  Run,
  Crouch,
  Fire,  // standing, weapon raised and firing
  Reload,
  Crawl,
  Jump,
  Vault,
  Dead,  // lying
  Open,  // a chest or door opened
};

struct Pose {
  PoseKind kind = PoseKind::None;
  // Position in the pose's cycle, 0..1: the fraction of the current loop for
  // a looping state, the played fraction (held at 1 at the end) otherwise.
  float phase = 0.0f;

  friend constexpr bool operator==(Pose, Pose) = default;
};

// Lower-case names used in content: "idle", "walk", "run", "crouch", "fire",
// "reload", "crawl", "jump", "vault", "dead", "open", "none".
std::string_view ToString(PoseKind kind);
// The pose of that name (any letter case), or no value.
std::optional<PoseKind> PoseKindFromName(std::string_view name);

}  // namespace engine
