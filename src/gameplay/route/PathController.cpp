/*
 * Publishes the newest path controller through a static reference; each creation overwrites the
 * previous one, so the last wins.
 */
#include "gameplay/route/PathController.h"

#include "engine/reflect/ComponentRegistry.h"

namespace Controller {

void PathController::Describe(engine::ComponentType<PathController>& type) {
  type.Field("pathList", &PathController::pathList);
  type.Field("enemySpawn", &PathController::enemySpawn);
}

void PathController::OnCreated() {
  pathController = this;
}

}  // namespace Controller
