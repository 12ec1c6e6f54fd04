/*
 * Hides a flare a fixed time after each showing and parks it for reuse, while a separate timer can
 * destroy one tagged object outright. OnEnabled starts the wait, and Disable ends the showing.
 */
#include "gameplay/mounted/destroyMe.h"

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/reflect/ComponentRegistry.h"
#include "gameplay/mounted/MortarAutoFire.h"

namespace Behaviours {

namespace {

engine::Routine HideLater(destroyMe* flare) {
  co_await engine::WaitGameSeconds{destroyMe::kHideAfter};
  flare->Disable();
}

}  // namespace

void destroyMe::Describe(engine::ComponentType<destroyMe>& type) {
  type.Field("timer", &destroyMe::timer);
  type.Field("deathtimer", &destroyMe::deathtimer);
  type.Operation("Disable", &destroyMe::Disable);
}

void destroyMe::OnStarted() {
  startPos = GetTransform().Position();
  startRot = GetTransform().Rotation();
}

void destroyMe::OnEnabled() {
  StartRoutine(HideLater(this));
}

void destroyMe::EachFrame() {
  timer += GetWorld().GetTime().DeltaTime();
  // timer is not reset on a new showing, so it adds up over all of them. Other flares pass
  // deathtimer without being removed, since the lookup must return this very object.
  if (timer >= deathtimer && GetWorld().FindWithTag("Impact") == &Object()) {
    GetWorld().Destroy(&Object());
  }
}

void destroyMe::Disable() {
  MortarAutoFire* mortar = MortarAutoFire::autofire.Get();
  engine::SceneObject* home = mortar != nullptr && !mortar->spawnLocatorMuzzleFlare.empty()
                                  ? mortar->spawnLocatorMuzzleFlare.front().Get()
                                  : nullptr;
  // Without a mortar or a flash marker the flare is hidden where it is.
  if (home != nullptr) {
    const engine::Transform& at = home->GetTransform();
    GetTransform().SetPositionAndRotation(at.Position(), at.Rotation());
  }
  Object().SetActive(false);
}

}  // namespace Behaviours
