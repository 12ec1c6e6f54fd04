/*
 * Drops trigger entries until a second physics step has begun, then hands the first accepted entry
 * to the level as a failed completion.
 */
#include "gameplay/allies/EndOfLine.h"

#include "core/EngineExtensions.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/reflect/ComponentRegistry.h"
#include "gameplay/mission/MissionRecord.h"

namespace Behaviours {

void EndOfLine::Describe(engine::ComponentType<EndOfLine>& type) {
  (void)type;
}

void EndOfLine::EachPhysicsStep() {
  if (physicsSteps_ < 2) ++physicsSteps_;
}

void EndOfLine::OnTriggerEntered(engine::Collider& other) {
  if (physicsSteps_ < 2 || crossed_ ||
      Mission::Record::MissionOutcome() != Mission::Outcome::InPlay)
    return;
  Mission::ILevel* level = Mission::Record::Level();
  if (level == nullptr) return;
  // Set only once a level is found, so an entry without one leaves the line ready for a later
  // entry.
  crossed_ = true;
  Extensions::EngineExtensions::Log(*this, "crossed by '" + other.Object().Name() + "'");
  level->Complete(false);
}

}  // namespace Behaviours
