/*
 * Looks up the gameplay object afresh on every call, with one shared fallback.
 */
#include "ui/framework/IGameplay.h"

#include "engine/core/World.h"

namespace Managers {

void NullGameplay::ShowRewardedVideo(engine::Callback<> onSuccess, engine::Callback<> onFailure) {
  (void)onSuccess;
  // The request fails before this call returns, so callers must be ready for that.
  onFailure.Invoke();
}

IGameplay& Gameplay() {
  static NullGameplay none;
  engine::World* world = engine::World::Current();
  if (world == nullptr || world->IsQuitting()) return none;
  if (IGameplay* found = world->FindFirstObjectOfType<IGameplay>()) return *found;
  return none;
}

}  // namespace Managers
