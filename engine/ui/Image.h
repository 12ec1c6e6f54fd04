#pragma once
// A picture (or a plain colour) filling its UiRect.
//
// - picture: a PictureLibrary name; empty draws plain colour.
// - type Simple stretches the picture over the rect (preserveAspect fits it
//   inside, centred); Sliced keeps the picture's border unscaled and
//   stretches the edges and centre (borders shrink evenly when the rect is
//   smaller than them); Filled draws fillAmount (0..1) of it: Horizontal
//   from the left (from the right with fillFromEnd), Vertical from the bottom
//   (from the top), Radial clockwise from twelve o'clock (counter-clockwise),
//   the last left to the renderer as DrawCommand::radialFill.
// - borderScale: canvas units per picture pixel of a sliced border.

#include <cstdint>
#include <string>

#include "engine/ui/Graphic.h"

namespace engine {
template <typename T>
class ComponentType;
}  // namespace engine

namespace engine::ui {

class Image final : public Graphic {
 public:
  static void Describe(ComponentType<Image>& type);

  enum class Type { Simple, Sliced, Filled };
  enum class FillMethod { Horizontal, Vertical, Radial };

  std::string picture;
  Type type = Type::Simple;
  FillMethod fillMethod = FillMethod::Horizontal;
  float fillAmount = 1.0f;
  bool fillFromEnd = false;
  bool preserveAspect = false;
  float borderScale = 1.0f;

  // The picture drawn now: a Selectable's pressed or disabled picture while
  // it applies, else `picture`.
  const std::string& DrawnPicture() const {
    return stateOverride_.empty() ? picture : stateOverride_;
  }

 protected:
  void Draw(const UiRect& rect, DrawList& out, FontLibrary& fonts,
            PictureLibrary& pictures) override;
  void SetStatePicture(const std::string& picture) override { stateOverride_ = picture; }

 private:
  std::string stateOverride_;
  std::string reportedMissing_;  // the missing picture already warned about
};

}  // namespace engine::ui
