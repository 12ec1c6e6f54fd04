/*
 * Puts a full reload behind a button: Describe registers Replay as a named operation, and Replay
 * has the world's content service reload what is current, or logs an error and leaves the scene
 * running when there is none.
 */
#include "gameplay/level/ReplayButton.h"

#include "core/EngineExtensions.h"
#include "engine/reflect/ComponentRegistry.h"
#include "engine/content/ContentService.h"
#include "engine/core/World.h"

namespace Miscellaneous {

void ReplayButton::Describe(engine::ComponentType<ReplayButton>& type) {
  type.Operation("Replay", &ReplayButton::Replay);
}

void ReplayButton::Replay() {
  auto* content = GetWorld().GetService<engine::ContentService>();
  if (content == nullptr) {
    Extensions::EngineExtensions::LogError(*this,
                                           "no content service: cannot reload the game scene");
    return;
  }
  content->ReloadCurrent();
}

}  // namespace Miscellaneous
