/*
 * Switches the scene's skybox and the opacity of child images by index, through operations that
 * content can call by name; the image list is built once at creation, the skies come from content.
 */
#include "gameplay/player/Click.h"

#include <algorithm>

#include "engine/reflect/ComponentRegistry.h"
#include "engine/render/MaterialField.h"
#include "engine/core/World.h"
#include "engine/render/Material.h"
#include "engine/render/RenderSettings.h"
#include "engine/ui/Image.h"

namespace Behaviours {

void Click::Describe(engine::ComponentType<Click>& type) {
  type.Field("skies", &Click::skies);
  type.Operation("SetSky", &Click::SetSky);
  type.Operation("LightUp", &Click::LightUp);
  type.Operation("LightOff", &Click::LightOff);
}

void Click::OnCreated() {
  images.clear();
  const std::size_t count = std::min<std::size_t>(Object().ChildCount(), kSlots);
  // A child without an image still gets an entry, so images[i] keeps matching child i;
  // SetImageAlpha skips the empty ones.
  for (std::size_t i = 0; i < count; ++i)
    images.emplace_back(Object().Child(i)->GetComponent<engine::ui::Image>());
}

void Click::SetSky(int i) {
  // The sign is tested before the cast, since a negative int would turn into a huge std::size_t.
  if (i < 0 || i >= kSlots || static_cast<std::size_t>(i) >= skies.size()) return;
  engine::RenderSettings::In(GetWorld()).skybox = skies[static_cast<std::size_t>(i)];
}

void Click::LightUp(int i) {
  SetImageAlpha(i, 1.0f);
}

void Click::LightOff(int i) {
  SetImageAlpha(i, 0.5f);
}

void Click::SetImageAlpha(int i, float alpha) {
  if (i < 0 || i >= kSlots || static_cast<std::size_t>(i) >= images.size()) return;
  if (engine::ui::Image* image = images[static_cast<std::size_t>(i)].Get())
    image->color = engine::Color{1.0f, 1.0f, 1.0f, alpha};
}

}  // namespace Behaviours
