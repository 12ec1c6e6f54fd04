#pragma once
// A slider element: the slider's value.

#include "engine/ui/Slider.h"
#include "ui/framework/ElementView.h"

namespace Views {

class SliderView final : public ElementView<engine::ui::Slider, float> {
 public:
  float Value() override;
  void SetValue(float value) override;
};

}  // namespace Views
