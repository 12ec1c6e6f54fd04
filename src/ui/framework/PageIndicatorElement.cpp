/*
 * Passes a page's on or off state to the active flag of the object in `indicator`, and does
 * nothing while that reference is empty.
 */
#include "ui/framework/PageIndicatorElement.h"

#include "engine/reflect/ComponentRegistry.h"
#include "engine/core/SceneObject.h"

namespace Views {

void PageIndicatorElement::Describe(engine::ComponentType<PageIndicatorElement>& type) {
  type.Field("indicator", &PageIndicatorElement::indicator);
  type.Operation("SetState", &PageIndicatorElement::SetState);
}

void PageIndicatorElement::SetState(bool state) {
  if (indicator) indicator->SetActive(state);
}

}  // namespace Views
