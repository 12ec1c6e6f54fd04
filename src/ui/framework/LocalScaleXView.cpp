/*
 * Shows a float as the horizontal scale of the object's UiRect; without one, reading gives 0 and
 * writing does nothing.
 */
#include "ui/framework/LocalScaleXView.h"

namespace Views {

float LocalScaleXView::Value() {
  engine::ui::UiRect* rect = Element();
  return rect != nullptr ? rect->scale.x : 0.0f;
}

void LocalScaleXView::SetValue(float value) {
  if (engine::ui::UiRect* rect = Element()) rect->scale.x = value;
}

}  // namespace Views
