/*
 * Registers the group's alpha and its three switches under their member names; no opacity or touch
 * logic runs here.
 */
#include "engine/ui/OpacityGroup.h"

#include "engine/reflect/ComponentRegistry.h"

namespace engine::ui {

void OpacityGroup::Describe(ComponentType<OpacityGroup>& type) {
  type.Field("alpha", &OpacityGroup::alpha)
      .Field("interactable", &OpacityGroup::interactable)
      .Field("blocksTouches", &OpacityGroup::blocksTouches)
      .Field("ignoreParentGroups", &OpacityGroup::ignoreParentGroups);
}

}  // namespace engine::ui
