/*
 * Turns one image into draw commands: at most one quad for simple and filled images, up to nine
 * for sliced ones. Draw first fills the fields the quads share (colour, clip, element, texture),
 * then the type decides rectangles and texture coordinates. A name the library does not know is
 * warned about and drawn with texture 0.
 */
#include "engine/ui/Image.h"

#include <algorithm>

#include "engine/reflect/ComponentRegistry.h"
#include "engine/log/Log.h"
#include "engine/ui/DrawList.h"
#include "engine/ui/PictureLibrary.h"
#include "engine/ui/UiRect.h"

namespace engine::ui {
namespace {

// Fits a w:h picture inside `r`, centred.
Rect FitAspect(Rect r, float w, float h) {
  // Empty sizes return r unchanged, which also keeps the divisions below from dividing by zero.
  if (w <= 0.0f || h <= 0.0f || r.width <= 0.0f || r.height <= 0.0f) return r;
  // The smaller ratio fits both sides: a 200x100 picture in a 100x100 rect gets 0.5, so 100x50
  // with 25 left above and below.
  const float scale = std::min(r.width / w, r.height / h);
  const float fw = w * scale;
  const float fh = h * scale;
  return {r.x + (r.width - fw) * 0.5f, r.y + (r.height - fh) * 0.5f, fw, fh};
}

}  // namespace

void Image::Draw(const UiRect& rect, DrawList& out, FontLibrary& fonts, PictureLibrary& pictures) {
  (void)fonts;
  Rect r = rect.ScreenRect();
  if (r.width <= 0.0f || r.height <= 0.0f) return;
  DrawCommand cmd;
  cmd.kind = DrawCommand::Kind::Picture;
  cmd.color = DrawnColor(rect);
  cmd.clip = rect.ClipRect();
  cmd.element = rect.GetHandle();
  const std::string& name = DrawnPicture();
  const PictureLibrary::Info* info = name.empty() ? nullptr : pictures.InfoOf(name);
  // Remembers the last missing name so that repeated draws warn once, until another name goes
  // missing.
  if (!name.empty() && info == nullptr && reportedMissing_ != name) {
    reportedMissing_ = name;
    Log::Warningf("[{}]: no picture named \"{}\"; drawing plain colour", DisplayName(), name);
  }
  cmd.texture = info != nullptr ? info->id : 0;
  // Sliced images ignore preserveAspect and fill the whole rect.
  if (preserveAspect && info != nullptr && type != Type::Sliced) {
    r = FitAspect(r, static_cast<float>(info->width), static_cast<float>(info->height));
  }

  const Picture::Border border = info != nullptr ? info->border : Picture::Border{};
  const bool hasBorder = border.left > 0 || border.right > 0 || border.bottom > 0 || border.top > 0;
  switch (type) {
    case Type::Simple:
      cmd.rect = r;
      out.Add(cmd);
      return;
    case Type::Sliced: {
      // hasBorder is tested first, so info is read only when a picture supplied a border.
      if (!hasBorder || info->width <= 0 || info->height <= 0) {
        cmd.rect = r;
        out.Add(cmd);
        return;
      }
      const Vec2 ss = rect.ScreenScale();
      float left = static_cast<float>(border.left) * borderScale * ss.x;
      float right = static_cast<float>(border.right) * borderScale * ss.x;
      float bottom = static_cast<float>(border.bottom) * borderScale * ss.y;
      float top = static_cast<float>(border.top) * borderScale * ss.y;
      // Borders wider than the rect shrink together: 20 + 20 in a width of 30 gives k = 0.75, so
      // 15 each and an empty middle column.
      if (left + right > r.width && left + right > 0.0f) {
        const float k = r.width / (left + right);
        left *= k;
        right *= k;
      }
      if (bottom + top > r.height && bottom + top > 0.0f) {
        const float k = r.height / (bottom + top);
        bottom *= k;
        top *= k;
      }
      const float pw = static_cast<float>(info->width);
      const float ph = static_cast<float>(info->height);
      const float xs[4] = {r.XMin(), r.XMin() + left, r.XMax() - right, r.XMax()};
      const float ys[4] = {r.YMin(), r.YMin() + bottom, r.YMax() - top, r.YMax()};
      // Texture cuts use the unscaled border: 16 of 64 pixels gives 0.25 whatever size the border
      // has on screen.
      const float us[4] = {0.0f, static_cast<float>(border.left) / pw,
                           1.0f - static_cast<float>(border.right) / pw, 1.0f};
      const float vs[4] = {0.0f, static_cast<float>(border.bottom) / ph,
                           1.0f - static_cast<float>(border.top) / ph, 1.0f};
      for (int j = 0; j < 3; ++j) {
        for (int i = 0; i < 3; ++i) {
          // Collapsed rows and columns are skipped, so no zero-area quad is added.
          if (xs[i + 1] - xs[i] <= 0.0f || ys[j + 1] - ys[j] <= 0.0f) continue;
          cmd.rect = Rect::MinMaxRect(xs[i], ys[j], xs[i + 1], ys[j + 1]);
          cmd.uv = Rect::MinMaxRect(us[i], vs[j], us[i + 1], vs[j + 1]);
          out.Add(cmd);
        }
      }
      return;
    }
    case Type::Filled: {
      const float amount = Clamp01(fillAmount);
      if (amount <= 0.0f) return;
      cmd.rect = r;
      switch (fillMethod) {
        case FillMethod::Horizontal:
          // Rect and texture shrink together so the picture is cut, not squeezed: 0.25 of a 200
          // wide rect is 50 wide, and with fillFromEnd it starts 150 in, with uv.x 0.75.
          cmd.rect.width = r.width * amount;
          cmd.uv.width = amount;
          if (fillFromEnd) {
            cmd.rect.x = r.XMax() - cmd.rect.width;
            cmd.uv.x = 1.0f - amount;
          }
          break;
        case FillMethod::Vertical:
          cmd.rect.height = r.height * amount;
          cmd.uv.height = amount;
          if (fillFromEnd) {
            cmd.rect.y = r.YMax() - cmd.rect.height;
            cmd.uv.y = 1.0f - amount;
          }
          break;
        case FillMethod::Radial:
          // The rect and uv stay whole here; only the fraction and direction are passed on.
          cmd.radialFill = amount;
          cmd.radialClockwise = !fillFromEnd;
          break;
      }
      out.Add(cmd);
      return;
    }
  }
}

void Image::Describe(ComponentType<Image>& type) {
  type.Inherit<Graphic>();
  type.Field("picture", &Image::picture)
      .Field("type", &Image::type)
      .Field("fillMethod", &Image::fillMethod)
      .Field("fillAmount", &Image::fillAmount)
      .Field("fillFromEnd", &Image::fillFromEnd)
      .Field("preserveAspect", &Image::preserveAspect)
      .Field("borderScale", &Image::borderScale);
}

}  // namespace engine::ui
