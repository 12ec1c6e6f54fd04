/*
 * Turns animation requests, given as enum values or as names, into Play calls on the character's
 * Animator. The enum path records currAnimState and plays on every call, while the name paths
 * compare against currentState first and skip a repeat. The two records are separate: neither path
 * updates the other's.
 */
#include "gameplay/enemies/AnimationController.h"

#include "engine/reflect/ComponentRegistry.h"
#include "engine/core/World.h"

namespace Enumerations {

std::string_view AnimStateName(AnimState state) {
  switch (state) {
    case AnimState::Idle:
      return "Idle";
    case AnimState::RifleSprintStart:
      return "RifleSprintStart";
    case AnimState::RifleSprintLoop:
      return "RifleSprintLoop";
    case AnimState::RifleWalkStop:
      return "RifleWalkStop";
    case AnimState::FiretoCrouch:
      return "FiretoCrouch";
    case AnimState::CrouchtoFire:
      return "CrouchtoFire";
    case AnimState::RifleCrouchLoop:
      return "RifleCrouchLoop";
    case AnimState::Crawl_Start:
      return "Crawl_Start";
    case AnimState::Crawl_Stop:
      return "Crawl_Stop";
    case AnimState::Jump:
      return "Jump";
    case AnimState::Dead:
      return "Dead";
    case AnimState::SprintStopPB:
      return "SprintStopPB";
    case AnimState::VaultPB:
      return "VaultPB";
    case AnimState::PaintballDead:
      return "PaintballDead";
  }
  // Reached only by a value outside the enumerators; ChangeAnimState then hands an empty name to
  // Play.
  return {};
}

}  // namespace Enumerations

namespace Controller {

void AnimationController::Describe(engine::ComponentType<AnimationController>& type) {
  type.Field("speed", &AnimationController::speed);
  type.Operation("AnimeStart", &AnimationController::AnimeStart);
  type.Operation("ChangeAnimStateString", &AnimationController::ChangeAnimStateString);
}

void AnimationController::OnCreated() {
  animAll = GetComponent<engine::Animator>();
  animationController = this;
}

void AnimationController::OnStarted() {
  // Fetched a second time, so a reference emptied between creation and start is filled again and
  // the driver starts unfrozen if the object has an Animator.
  animAll = GetComponent<engine::Animator>();
  currAnimState = Enumerations::AnimState::Idle;
  currSpeed = speed;
}

void AnimationController::AnimeStart() {
  currAnimState = Enumerations::AnimState::RifleSprintStart;
}

void AnimationController::ChangeAnimState(Enumerations::AnimState state) {
  currAnimState = state;
  Play(std::string(Enumerations::AnimStateName(state)));
}

void AnimationController::ChangeAnimStateString(const std::string& newState) {
  // Asking for the same name every frame therefore does not restart the animation. A request made
  // while frozen leaves currentState alone, so the same name can still play once animAll is set
  // again.
  if (newState == currentState || !animAll) return;
  Play(newState);
  currentState = newState;
}

void AnimationController::ChangeAnimStateStringRandom(const std::string& a, const std::string& b) {
  if (currentState == a || currentState == b || !animAll) return;
  // The upper bound is excluded, so the draw is 0 or 1.
  const std::string& chosen = GetWorld().GetRandom().Range(0, 2) == 0 ? a : b;
  Play(chosen);
  currentState = chosen;
}

void AnimationController::Play(const std::string& state) {
  if (engine::Animator* animator = animAll.Get()) animator->Play(state);
}

}  // namespace Controller
