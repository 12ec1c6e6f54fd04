#pragma once
// An element shown by its width: the x of its interface scale; writing keeps
// the y.

#include "engine/ui/UiRect.h"
#include "ui/framework/ElementView.h"

namespace Views {

class LocalScaleXView final : public ElementView<engine::ui::UiRect, float> {
 public:
  float Value() override;
  void SetValue(float value) override;
};

}  // namespace Views
