#pragma once
// Registers the interface's component types and enums with the content
// loader, so layout files can name them:
//   UiRect, Canvas, Image, Text, Button, Slider, ScrollArea, PageSnap,
//   OpacityGroup, Mask, VerticalLayout
// and the enums ImageType, FillMethod, TextAlign, SliderDirection,
// ScrollMovement, LayoutHorizontal, LayoutVertical (value names as in the
// C++ enums). Called by RegisterEngineComponents.

namespace engine {
class ComponentRegistry;
}  // namespace engine

namespace engine::ui {

void RegisterUiComponents(ComponentRegistry& registry);

}  // namespace engine::ui
