/*
 * Drives the three gesture prompts from input polled once per frame. EachFrame raises the callback
 * lists and the handlers bound in Initialize answer them, so raising a list before that shows
 * nothing. onStart, OnHold and OnAim each switch two prompts off and one on, so whichever runs
 * last in a frame decides what is seen. started_ opens the input part; tutorialCompleted, once
 * set, leads to Dispose.
 */
#include "gameplay/level/SniperTutorialBehaviour.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/core/Layers.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RaycastHit.h"
#include "engine/reflect/ComponentRegistry.h"
#include "gameplay/enemies/EnemyManager.h"
#include "gameplay/links/InterfaceLinks.h"
#include "gameplay/mission/MissionRecord.h"
#include "gameplay/player/PlayerController.h"
#include "gameplay/weapon/FPSController.h"

namespace Behaviours {

namespace {

// The aim ray looks through the helper-trigger layer and the game's
// non-solid layers.
constexpr engine::LayerMask kTutorialRayLayers =
    ~(engine::LayerMask::Of(2) | engine::LayerMask::Of(4) | engine::LayerMask::Of(26) |
      engine::LayerMask::Of(27) | engine::LayerMask::Of(29));

}  // namespace

void SniperTutorialBehaviour::Describe(engine::ComponentType<SniperTutorialBehaviour>& type) {
  type.Inherit<TutorialBaseBehaviour>();
  type.Field("holdAnimation", &SniperTutorialBehaviour::holdAnimation);
  type.Field("lookAroundAnimation", &SniperTutorialBehaviour::lookAroundAnimation);
  type.Field("releaseAnimation", &SniperTutorialBehaviour::releaseAnimation);
  type.Operation("onStart", &SniperTutorialBehaviour::onStart);
}

void SniperTutorialBehaviour::OnCreated() {
  sniperTutorial = this;
  FindPlayer();
}

// The rig's children are searched before the player's, so a controller under the rig wins. A
// missing player or controller leaves fpsModeObj null, which is what makes AimRay search again.
void SniperTutorialBehaviour::FindPlayer() {
  engine::SceneObject* player = GetWorld().FindWithTag("Player");
  playerController =
      player != nullptr ? player->GetComponent<Controller::PlayerController>() : nullptr;
  Controller::PlayerController* control = playerController.Get();
  engine::SceneObject* rig = control != nullptr ? control->Rig() : nullptr;
  fpsController = rig != nullptr ? rig->GetComponentInChildren<Weapons::FPSController>() : nullptr;
  if (fpsController == nullptr && player != nullptr)
    fpsController = player->GetComponentInChildren<Weapons::FPSController>();
  fpsModeObj = fpsController != nullptr ? fpsController->FPSmain.Get() : nullptr;
}

void SniperTutorialBehaviour::Show(engine::SceneObject* prompt, bool shown) {
  if (prompt != nullptr) prompt->SetActive(shown);
}

void SniperTutorialBehaviour::Initialize() {
  engine::SceneObject* crossHair = Links::Interface().CrossHair();
  bulletAnimation =
      crossHair != nullptr ? crossHair->GetComponentInChildren<engine::Animator>(true) : nullptr;
  OnClickAction.Add(engine::Callback<>::Bind(this, &SniperTutorialBehaviour::OnHold));
  OnAimAction.Add(engine::Callback<>::Bind(this, &SniperTutorialBehaviour::OnAim));
  OnReleaseAction.Add(engine::Callback<>::Bind(this, &SniperTutorialBehaviour::OnRelease));
  OnStartAction.Add(engine::Callback<>::Bind(this, &SniperTutorialBehaviour::onStart));
  Show(holdAnimation.Get(), false);
  Show(lookAroundAnimation.Get(), false);
  Show(releaseAnimation.Get(), false);
}

void SniperTutorialBehaviour::onStart() {
  // Unbinds itself, so a start through the "onStart" operation also leaves nothing on
  // OnStartAction that would show the hold prompt a second time.
  OnStartAction.Remove(engine::Callback<>::Bind(this, &SniperTutorialBehaviour::onStart));
  started_ = true;
  Show(lookAroundAnimation.Get(), false);
  Show(releaseAnimation.Get(), false);
  Show(holdAnimation.Get(), true);
}

void SniperTutorialBehaviour::OnHold() {
  Show(holdAnimation.Get(), false);
  Show(releaseAnimation.Get(), false);
  Show(lookAroundAnimation.Get(), true);
}

void SniperTutorialBehaviour::OnAim() {
  Show(holdAnimation.Get(), false);
  Show(lookAroundAnimation.Get(), false);
  Show(releaseAnimation.Get(), true);
}

void SniperTutorialBehaviour::OnRelease() {
  if (tutorialCompleted) return;
  StartRoutine(BulletAnim());
  // Does not wait for the routine's 3.5 seconds: OnHold puts the look-around prompt back at once.
  OnClickAction.Invoke();
}

engine::Routine SniperTutorialBehaviour::BulletAnim() {
  if (engine::Animator* animator = bulletAnimation.Get()) animator->Play("Bullet");
  co_await engine::WaitGameSeconds{kBulletAnimSeconds};
  if (engine::Animator* animator = bulletAnimation.Get()) animator->Play("Idle");
}

void SniperTutorialBehaviour::AimRay() {
  engine::SceneObject* origin = fpsModeObj.Get();
  if (origin == nullptr) {
    // One new search per call; if it finds nothing the cast is skipped, and the next call tries
    // again.
    FindPlayer();
    origin = fpsModeObj.Get();
    if (origin == nullptr) return;
  }
  const engine::Transform& t = origin->GetTransform();
  std::vector<engine::RaycastHit> hits = engine::Physics(GetWorld())
                                             .RaycastAll(engine::Ray(t.Position(), t.Forward()),
                                                         engine::kInfinity, kTutorialRayLayers);
  std::sort(hits.begin(), hits.end(), [](const engine::RaycastHit& a, const engine::RaycastHit& b) {
    return a.distance < b.distance;
  });
  // The loop does not stop at the first hit: people at distances 12 and 30 raise OnAimAction
  // twice, nearest first, even with another object at 5. OnAim sets the same prompt states each
  // time.
  for (const engine::RaycastHit& hit : hits) {
    engine::SceneObject* object = hit.Object();
    if (object != nullptr && object->CompareTag("Human")) OnAimAction.Invoke();
  }
}

bool SniperTutorialBehaviour::FirstGroupCleared() const {
  // An ended mission counts as cleared whatever the counter says. Otherwise the counter must pass
  // the stored mark: with 0 stored, a counter of 0 gives false and 1 gives true. While the mark is
  // still -1 the answer is false.
  if (Mission::Record::MissionOutcome() != Mission::Outcome::InPlay) return true;
  const auto* enemies = Managers::EnemyManager::FindInstance();
  return enemies != nullptr && firstGroup_ >= 0 && enemies->spawnOpenCounter > firstGroup_;
}

void SniperTutorialBehaviour::EachFrame() {
  if (Disposed()) return;
  // Stored once, in the first frame that finds an enemy manager. Reading it again later would move
  // the mark along with the counter, and the group would never count as cleared.
  if (firstGroup_ < 0) {
    if (const auto* enemies = Managers::EnemyManager::FindInstance())
      firstGroup_ = enemies->spawnOpenCounter;
  }
  if (FirstGroupCleared()) tutorialCompleted = true;
  // The player has reached the first cover and may aim: the tutorial begins.
  if (!started_ && !tutorialCompleted) {
    Mission::IPlayer* player = Mission::Record::Player();
    if (player != nullptr && player->GunControl()) OnStartAction.Invoke();
  }
  const auto* input = GetWorld().GetService<engine::Input>();
  if (started_ && input != nullptr) {
    _touchBegin = input->TouchCount();
    _touchLast = 0;
    if (_touchBegin > 1) {
      // The order matters: OnClickAction puts up the look-around prompt, then AimRay replaces it
      // with the release prompt if a person is hit. The other way round, the release prompt would
      // be hidden again in the same frame.
      OnClickAction.Invoke();
      AimRay();
    }
    if (input->GetMouseButton(0)) {
      OnClickAction.Invoke();
      AimRay();
    }
    if (input->GetMouseButtonUp(0)) OnReleaseAction.Invoke();
  }
  // Comes last, so the completing frame still handles its input, though OnRelease already returns
  // early because tutorialCompleted was set above.
  if (tutorialCompleted) Dispose();
}

}  // namespace Behaviours
