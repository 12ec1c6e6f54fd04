#pragma once
// AnimationController: the character animation driver of the player, allies
// and enemy soldiers. It plays named states on the character's Animator
// (`animAll`): "play" is an immediate switch, without blending.
//
// `animAll` empty means frozen: no operation plays anything. Soldiers freeze
// themselves that way when they stop to fire.
//
// Static `animationController` is the most recently created instance (reads
// as empty once it is destroyed). Main thread only.

#include <string>

#include "engine/animation/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "gameplay/enemies/AnimState.h"

namespace engine {
template <typename T>
class ComponentType;
}

namespace Controller {

class AnimationController : public engine::Component {
 public:
  static void Describe(engine::ComponentType<AnimationController>& type);

  static inline engine::Ref<AnimationController> animationController{};

  float speed = 1.0f;                     // designer-set; copied to currSpeed at start
  engine::Ref<engine::Animator> animAll;  // the Animator on this object; empty: frozen
  Enumerations::AnimState currAnimState = Enumerations::AnimState::Idle;
  std::string currentState;  // the last state played by name
  float currSpeed = 0.0f;

  // currAnimState := RifleSprintStart; plays nothing.
  void AnimeStart();
  // currAnimState := state, and plays the state of the member's name.
  void ChangeAnimState(Enumerations::AnimState state);
  // Plays `newState` when it differs from currentState (and not frozen).
  void ChangeAnimStateString(const std::string& newState);
  // Plays `a` or `b` with equal chance, unless currentState is already one of
  // them or the driver is frozen.
  void ChangeAnimStateStringRandom(const std::string& a, const std::string& b);

 protected:
  void OnCreated() override;
  void OnStarted() override;

 private:
  void Play(const std::string& state);
};

}  // namespace Controller
