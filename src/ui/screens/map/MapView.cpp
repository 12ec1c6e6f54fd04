#include "ui/screens/map/MapView.h"

#include <utility>

#include "engine/content/ComponentRegistry.h"
#include "engine/ui/Button.h"

namespace Views {

void MapView::Describe(engine::ComponentType<MapView>& type) {
  type.Field("continueButton", &MapView::continueButton);
  type.Operation("ContinueButtonClick", &MapView::ContinueButtonClick);
}

void MapView::Initialize(std::int32_t lastPlayedLevel, engine::Callback<> onContinueClicked) {
  playedLevel = lastPlayedLevel;
  continueCallback = std::move(onContinueClicked);
  if (continueButton) continueButton->SetInteractable(true);
}

void MapView::ContinueButtonClick() {
  if (continueButton) continueButton->SetInteractable(false);
  engine::Callback<> callback = std::exchange(continueCallback, {});
  callback.Invoke();
}

void MapView::OnEnabled() {
  if (!continueButton) return;
  continueButton->SetInteractable(true);
  continueButton->onClick.Add(engine::Callback<>::Bind(this, &MapView::ContinueButtonClick));
}

void MapView::OnDisabled() {
  if (continueButton) {
    continueButton->onClick.Remove(engine::Callback<>::Bind(this, &MapView::ContinueButtonClick));
  }
}

}  // namespace Views
