/*
 * Ties the string names used in layout files to the interface's C++ enums and component classes. A
 * single call enters the enums and then the component types into the registry passed in, and
 * nothing is kept here between calls.
 */
#include "engine/ui/UiComponents.h"

#include "engine/reflect/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/OpacityGroup.h"
#include "engine/ui/PageSnap.h"
#include "engine/ui/ScrollArea.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/VerticalLayout.h"

namespace engine::ui {

void RegisterUiComponents(ComponentRegistry& registry) {
  // Each value is paired with its name by hand, here and in the enums below. An enumerator added
  // to the C++ enum has no name in the registry until a pair for it is added to the list.
  registry.RegisterEnum<Image::Type>("ImageType", {{"Simple", Image::Type::Simple},
                                                   {"Sliced", Image::Type::Sliced},
                                                   {"Filled", Image::Type::Filled}});
  registry.RegisterEnum<Image::FillMethod>("FillMethod",
                                           {{"Horizontal", Image::FillMethod::Horizontal},
                                            {"Vertical", Image::FillMethod::Vertical},
                                            {"Radial", Image::FillMethod::Radial}});
  // The order of these pairs does not carry the values, but the order in the enum itself matters:
  // Text works out column and row from the number, so MiddleCenter must stay 4 to give column 1
  // and row 1.
  registry.RegisterEnum<Text::Align>("TextAlign", {{"UpperLeft", Text::Align::UpperLeft},
                                                   {"UpperCenter", Text::Align::UpperCenter},
                                                   {"UpperRight", Text::Align::UpperRight},
                                                   {"MiddleLeft", Text::Align::MiddleLeft},
                                                   {"MiddleCenter", Text::Align::MiddleCenter},
                                                   {"MiddleRight", Text::Align::MiddleRight},
                                                   {"LowerLeft", Text::Align::LowerLeft},
                                                   {"LowerCenter", Text::Align::LowerCenter},
                                                   {"LowerRight", Text::Align::LowerRight}});
  // One name settles both the axis and the end the value starts from: TopToBottom makes Slider's
  // Horizontal() false and its Reversed() true.
  registry.RegisterEnum<Slider::Direction>("SliderDirection",
                                           {{"LeftToRight", Slider::Direction::LeftToRight},
                                            {"RightToLeft", Slider::Direction::RightToLeft},
                                            {"BottomToTop", Slider::Direction::BottomToTop},
                                            {"TopToBottom", Slider::Direction::TopToBottom}});
  registry.RegisterEnum<ScrollArea::Movement>(
      "ScrollMovement",
      {{"Clamped", ScrollArea::Movement::Clamped}, {"Elastic", ScrollArea::Movement::Elastic}});
  // The nested C++ names Horizontal and Vertical gain a Layout prefix here, which keeps them apart
  // from the FillMethod values of the same names.
  registry.RegisterEnum<VerticalLayout::Horizontal>("LayoutHorizontal",
                                                    {{"Left", VerticalLayout::Horizontal::Left},
                                                     {"Center", VerticalLayout::Horizontal::Center},
                                                     {"Right", VerticalLayout::Horizontal::Right}});
  registry.RegisterEnum<VerticalLayout::Vertical>("LayoutVertical",
                                                  {{"Top", VerticalLayout::Vertical::Top},
                                                   {"Middle", VerticalLayout::Vertical::Middle},
                                                   {"Bottom", VerticalLayout::Vertical::Bottom}});

  // These strings are literals, not derived from the classes, so renaming a class leaves existing
  // layout files valid, while changing a string breaks the files that use it.
  registry.Register<UiRect>("UiRect");
  registry.Register<Canvas>("Canvas");
  registry.Register<Image>("Image");
  registry.Register<Text>("Text");
  registry.Register<Button>("Button");
  registry.Register<Slider>("Slider");
  registry.Register<ScrollArea>("ScrollArea");
  registry.Register<PageSnap>("PageSnap");
  registry.Register<OpacityGroup>("OpacityGroup");
  registry.Register<Mask>("Mask");
  registry.Register<VerticalLayout>("VerticalLayout");
}

}  // namespace engine::ui
