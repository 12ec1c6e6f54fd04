#include "gameplay/enemies/OpenGroupMarker.h"

#include "engine/core/SceneObject.h"
#include "engine/reflect/ComponentRegistry.h"
#include "gameplay/enemies/EnemyManager.h"
#include "gameplay/enemies/TargetIndicatorView.h"
#include "gameplay/mission/ExistingInstance.h"
#include "gameplay/mission/MissionRecord.h"

namespace Views {

void OpenGroupMarker::Describe(engine::ComponentType<OpenGroupMarker>& type) {
  (void)type;
}

void OpenGroupMarker::EachFrame() {
  auto* view = Object().GetComponent<TargetIndicatorView>();
  if (view == nullptr) return;
  auto* enemies = Controller::ExistingInstance<Managers::EnemyManager>();
  const bool inPlay = Mission::Record::Level() != nullptr &&
                      Mission::Record::MissionOutcome() == Mission::Outcome::InPlay;
  view->target = inPlay && enemies != nullptr ? enemies->OpenGroup() : nullptr;
  view->player = inPlay ? Mission::Record::PlayerObject() : nullptr;
}

}  // namespace Views
