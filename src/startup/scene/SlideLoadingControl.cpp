/*
 * Picks the loading picture once, in OnCreated, and hands its name to the Image on the same
 * object; an empty list is logged and leaves everything unset.
 */
#include "startup/scene/SlideLoadingControl.h"

#include "core/EngineExtensions.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/reflect/ComponentRegistry.h"
#include "engine/ui/Image.h"

namespace Controls {

void SlideLoadingControl::Describe(engine::ComponentType<SlideLoadingControl>& type) {
  type.Field("slideImgs", &SlideLoadingControl::slideImgs);
}

void SlideLoadingControl::OnCreated() {
  if (slideImgs.empty()) {
    Extensions::EngineExtensions::LogError(*this, "no loading pictures (slideImgs) are set");
    return;
  }
  const int count = static_cast<int>(slideImgs.size());
  // Used directly as an index: three pictures need 0, 1 or 2, so the upper bound is exclusive.
  const int index = count == 1 ? 0 : GetWorld().GetRandom().Range(0, count);
  // Stored before the Image is looked up, so Shown() answers even without one.
  shown_ = slideImgs[static_cast<std::size_t>(index)];
  if (auto* image = Object().GetComponent<engine::ui::Image>()) {
    image->picture = shown_;
  } else {
    Extensions::EngineExtensions::LogError(*this, "has no Image to show the picture on");
  }
}

}  // namespace Controls
