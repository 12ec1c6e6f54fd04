#include "gameplay/enemies/OpenGroupMarker.h"

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/packages/bullettime/ActionCamera.h"
#include "engine/reflect/ComponentRegistry.h"
#include "engine/ui/Image.h"
#include "gameplay/enemies/EnemyManager.h"
#include "gameplay/enemies/TargetIndicatorView.h"
#include "gameplay/links/InterfaceLinks.h"
#include "gameplay/mission/MissionRecord.h"

namespace Views {

void OpenGroupMarker::Describe(engine::ComponentType<OpenGroupMarker>& type) {
  (void)type;
}

void OpenGroupMarker::EachFrame() {
  auto* view = Object().GetComponent<TargetIndicatorView>();
  if (view == nullptr) return;
  auto* enemies = Managers::EnemyManager::FindInstance();
  // Only in the third-person view at a cover: not while running, through
  // the scope, in the bullet camera or once the mission is over.
  const Mission::IPlayer* player = Mission::Record::Player();
  const engine::SceneObject* scope = Links::Interface().CrossHair();
  const auto* action = GetWorld().FindFirstObjectOfType<engine::ActionCamera>();
  const bool inPlay = Mission::Record::Level() != nullptr &&
                      Mission::Record::MissionOutcome() == Mission::Outcome::InPlay &&
                      player != nullptr && player->GunControl() &&
                      (scope == nullptr || !scope->ActiveInHierarchy()) &&
                      (action == nullptr || !action->IsShowingAction());
  view->target = inPlay && enemies != nullptr ? enemies->OpenGroup() : nullptr;
  view->player = inPlay ? Mission::Record::PlayerObject() : nullptr;
  // Without a target the view fades its image and text; its arrow goes too.
  if (view->target == nullptr) {
    if (engine::ui::Image* arrow = view->indicatorDirectionImage.Get())
      arrow->Object().SetActive(false);
  }
}

}  // namespace Views
