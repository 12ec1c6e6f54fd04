/*
 * Passes a float to and from the object's slider; without a slider, reading gives 0.
 */
#include "ui/framework/SliderView.h"

namespace Views {

float SliderView::Value() {
  engine::ui::Slider* slider = Element();
  return slider != nullptr ? slider->Value() : 0.0f;
}

void SliderView::SetValue(float value) {
  if (engine::ui::Slider* slider = Element()) slider->SetValue(value);
}

}  // namespace Views
