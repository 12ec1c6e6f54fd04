/*
 * Eases a fill image toward a running sum and shows the open box once it is full. GetValue raises
 * the sum and sets `control`; EachFrame works only while that is set, and clears both on reaching
 * full.
 */
#include "ui/screens/lootbox/BoxBar.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/World.h"
#include "engine/reflect/ComponentRegistry.h"

namespace Behaviours {

void BoxBar::Describe(engine::ComponentType<BoxBar>& type) {
  type.Field("Bar", &BoxBar::Bar);
  type.Field("CloseBox", &BoxBar::CloseBox);
  type.Field("OpenBox", &BoxBar::OpenBox);
  type.Field("percentText", &BoxBar::percentText);
  type.Field("lerpSpeed", &BoxBar::lerpSpeed);
}

void BoxBar::OnCreated() {
  bar = engine::Ref<BoxBar>(this);
}

void BoxBar::OnDestroyed() {
  // Cleared only if it still points here, as another BoxBar created later may have taken it over.
  if (bar.Get() == this) bar = {};
}

void BoxBar::OnStarted() {
  GetValue(25);
}

void BoxBar::GetValue(float m) {
  if (percentText) percentText->Object().SetActive(true);
  if (OpenBox) OpenBox->SetActive(false);
  if (auto* image = GetComponent<engine::ui::Image>()) image->SetEnabled(true);
  value = m;
  // Values add up: after the 25 given at start, GetValue(50) makes the sum 75 and the target 0.75.
  oldValue += m;
  fill = oldValue / 100.0f;
  control = true;
}

void BoxBar::EachFrame() {
  if (!control || !Bar) return;
  engine::ui::Image& image = *Bar;
  if (percentText)
    percentText->text =
        "%" + std::to_string(static_cast<long>(std::lround(image.fillAmount * 100.0f)));
  if (image.fillAmount == fill) {
    image.fillAmount = fill;
  } else {
    // The upper clamp keeps a long frame from carrying the fill past its target.
    const float t = std::clamp(GetWorld().GetTime().DeltaTime() * lerpSpeed, 0.0f, 1.0f);
    image.fillAmount += (fill - image.fillAmount) * t;
  }
  if (image.fillAmount >= 0.99f) {
    if (percentText) percentText->Object().SetActive(false);
    oldValue = 0;
    fill = 0;
    image.fillAmount = 0;
    if (auto* own = GetComponent<engine::ui::Image>()) own->SetEnabled(false);
    if (OpenBox) OpenBox->SetActive(true);
    control = false;
  }
}

}  // namespace Behaviours
