#pragma once
// SniperTutorialBehaviour: the first levels' gesture tutorial. Three prompts
// (designer-set objects under the tutorial): hold (put a finger on the
// screen), look around (drag to aim) and release (lift the finger to fire,
// shown while the scope's centre rests on a person).
//
// Order: OnStartAction, raised once the player stands at the first cover
// with gun control, shows the hold prompt. Each frame with a finger down
// (two fingers, and again the primary finger held: both may run in one
// frame) raises OnClickAction (the look-around prompt) and casts the aim ray
// from the rig's rotating part (FPSmain) along its forward axis, every layer
// but 2, 4, 26, 27 and 29, raising OnAimAction (the release prompt) for every
// hit on an object tagged "Human". Lifting the primary finger raises
// OnReleaseAction: unless completed, the crosshair's animator (when it has
// one) plays "Bullet" and "Idle" 3.5 game seconds later, then OnClickAction.
//
// It is over (tutorialCompleted) once the level's first group is cleared or
// the mission has ended; the frame that sees it disposes of it, once. A new
// copy (a replay) starts from the hold prompt again. Static `sniperTutorial`
// is the copy created last. Main thread only.

#include <cstdint>

#include "engine/core/Callback.h"
#include "engine/core/Handle.h"
#include "engine/routines/Routine.h"
#include "gameplay/level/TutorialBaseBehaviour.h"

namespace engine {
class Animator;
}

namespace Weapons {
class FPSController;
}

namespace Controller {
class PlayerController;
}  // namespace Controller

namespace Enumerations {
enum class TutorialState : std::int32_t {
  _isClick = 0,
  _isHold = 1,
  _isRelease = 2,
  defaultState = 3
};
}

namespace Behaviours {

class SniperTutorialBehaviour : public TutorialBaseBehaviour {
 public:
  static void Describe(engine::ComponentType<SniperTutorialBehaviour>& type);

  static inline engine::Ref<SniperTutorialBehaviour> sniperTutorial{};
  // Game seconds the crosshair's "Bullet" animation plays.
  static constexpr float kBulletAnimSeconds = 3.5f;

  engine::Ref<engine::Animator> bulletAnimation;  // found in Initialize
  engine::Ref<engine::SceneObject> holdAnimation;
  engine::Ref<engine::SceneObject> lookAroundAnimation;
  engine::Ref<engine::SceneObject> releaseAnimation;
  Enumerations::TutorialState tutState = Enumerations::TutorialState::defaultState;
  engine::Ref<Weapons::FPSController> fpsController;
  engine::Ref<Controller::PlayerController> playerController;
  engine::Ref<engine::SceneObject> fpsModeObj;
  bool tutorialCompleted = false;

  engine::CallbackList<> OnStartAction;
  engine::CallbackList<> OnClickAction;
  engine::CallbackList<> OnAimAction;
  engine::CallbackList<> OnReleaseAction;

  std::int32_t _touchBegin = 0;
  std::int32_t _touchLast = 0;

  void Initialize() override;
  void onStart();
  void OnHold();
  void OnAim();
  void OnRelease();

 protected:
  void OnCreated() override;
  void EachFrame() override;

 private:
  void FindPlayer();
  void AimRay();
  bool FirstGroupCleared() const;
  static void Show(engine::SceneObject* prompt, bool shown);
  engine::Routine BulletAnim();
  bool started_ = false;
  std::int32_t firstGroup_ = -1;  // the open group when the tutorial began
};

}  // namespace Behaviours
