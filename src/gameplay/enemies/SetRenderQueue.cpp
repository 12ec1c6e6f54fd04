/*
 * Applies designer-set render queue numbers to a renderer's materials once, at start.
 */
#include "gameplay/enemies/SetRenderQueue.h"

#include "engine/reflect/ComponentRegistry.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

namespace Behaviours {

void SetRenderQueue::Describe(engine::ComponentType<SetRenderQueue>& type) {
  type.Field("queue", &SetRenderQueue::queue);
  type.Field("queues", &SetRenderQueue::queues);
}

void SetRenderQueue::OnStarted() {
  engine::Renderer* renderer = GetComponent<engine::Renderer>();
  if (renderer == nullptr || renderer->materials.empty() || !renderer->materials[0]) return;
  if (queues.empty()) return;
  renderer->materials[0]->renderQueue = queue;
  // Starts at 0, so queues[0] replaces the value just written. With three materials and two
  // entries, the third material keeps its own queue; empty material slots are skipped.
  for (std::size_t i = 0; i < queues.size() && i < renderer->materials.size(); ++i) {
    if (renderer->materials[i]) renderer->materials[i]->renderQueue = queues[i];
  }
}

}  // namespace Behaviours
