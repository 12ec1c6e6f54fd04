#pragma once
// AnimationSystem: the engine service that advances every enabled Animator
// and ClipPlayer once per frame, in the services' Update (after the
// components' EachFrame and the routines; see World.h). Each one advances by
// the frame's game time, or its real time when the component is set to
// unscaled time; at time scale 0 game-time animation stands still, though
// transitions whose conditions hold still fire.
//
// Components register themselves while enabled, so a world gets its system
// the first time an animated component is enabled (In adds it). Order of
// updates: registration order. A component enabled during the pass is first
// advanced in the next frame; one disabled or destroyed during it is skipped.

#include <cstddef>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/WorldService.h"

namespace engine {

class Animator;
class ClipPlayer;

class AnimationSystem final : public WorldService {
 public:
  // The world's animation system, added to the world when it has none.
  static AnimationSystem& In(World& world);

  // Called by the components as they are enabled and disabled.
  void Add(Animator& animator);
  void Remove(Animator& animator);
  void Add(ClipPlayer& player);
  void Remove(ClipPlayer& player);

  std::size_t AnimatorCount() const { return animators_.size(); }
  std::size_t ClipPlayerCount() const { return clipPlayers_.size(); }

  void Update(World& world) override;

 private:
  std::vector<Ref<Animator>> animators_;
  std::vector<Ref<ClipPlayer>> clipPlayers_;
  // Reused snapshots, so registration during the pass is safe.
  std::vector<Ref<Animator>> animatorPass_;
  std::vector<Ref<ClipPlayer>> clipPlayerPass_;
};

}  // namespace engine
