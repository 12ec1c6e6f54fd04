/*
 * Turns each command of the canvas's draw list into one quad, in list order, and hands the batch
 * to the interface renderer. Draw looks up a texture for every command through two caches, one for
 * pictures and one for fonts, which upload only when the source's version differs from the one
 * stored. The textures belong to the scene renderer, so the quads carry its ids.
 */
#include "InterfaceDrawing.h"

#include "engine/ui/Font.h"
#include "engine/ui/FontLibrary.h"
#include "engine/ui/PictureLibrary.h"

namespace app {

engine::gl::TextureId InterfaceDrawing::PictureTexture(engine::ui::CanvasSystem& canvas,
                                                       std::uint32_t id) {
  if (id == 0) return 0;
  const engine::ui::PictureLibrary::Info* info = canvas.Pictures().InfoOf(id);
  if (info == nullptr) return 0;
  Uploaded& up = pictures_[id];
  // An unchanged picture returns here, before Get, which may have to paint it.
  if (up.texture != 0 && up.version == info->version) return up.texture;
  const engine::ui::Picture* picture = canvas.Pictures().Get(id);
  // The entry keeps its old version on this path, so the upload is tried again at the next draw.
  if (picture == nullptr || picture->width <= 0 || picture->height <= 0) return 0;
  // Painting may have moved the version on: read it after Get.
  up.version = canvas.Pictures().InfoOf(id)->version;
  if (up.texture == 0) {
    up.texture = scene_.AddTexture(picture->width, picture->height, picture->pixels.data(),
                                   /*repeat=*/false, /*smooth=*/true);
  } else {
    // Updating in place keeps the id, so a changed picture does not leave an old texture behind.
    scene_.UpdateTexture(up.texture, picture->width, picture->height, picture->pixels.data());
  }
  return up.texture;
}

engine::gl::TextureId InterfaceDrawing::GlyphTexture(engine::ui::CanvasSystem& canvas,
                                                     std::uint32_t fontId) {
  engine::ui::Font* font = canvas.Fonts().FindById(fontId);
  if (font == nullptr) return 0;
  const engine::ui::GlyphAtlas& atlas = font->Atlas();
  Uploaded& up = fonts_[fontId];
  if (up.texture != 0 && up.version == atlas.Version()) return up.texture;
  std::vector<std::uint8_t> rgba = atlas.CoverageRgba();
  if (up.texture == 0) {
    up.texture = scene_.AddTexture(atlas.Width(), atlas.Height(), rgba.data(), false, true);
  } else {
    scene_.UpdateTexture(up.texture, atlas.Width(), atlas.Height(), rgba.data());
  }
  up.version = atlas.Version();
  return up.texture;
}

void InterfaceDrawing::Draw(engine::ui::CanvasSystem& canvas, int width, int height) {
  if (!ui_.Ready()) return;
  const engine::ui::DrawList& list = canvas.BuildDrawList();
  // The vector outlives the call: its capacity is reused next frame, and LastQuads reports its
  // size.
  quads_.clear();
  quads_.reserve(list.Size());
  for (const engine::ui::DrawCommand& c : list.Commands()) {
    engine::gl::UiQuad q;
    q.screen = c.rect;
    q.uv = c.uv;
    q.color = c.color;
    q.clip = c.clip;
    q.radialFill = c.radialFill;
    q.radialClockwise = c.radialClockwise;
    q.texture = c.kind == engine::ui::DrawCommand::Kind::Glyph ? GlyphTexture(canvas, c.texture)
                                                               : PictureTexture(canvas, c.texture);
    quads_.push_back(q);
  }
  // Quads hold scene renderer ids; the callback turns each into the GL texture when drawing.
  ui_.Draw(quads_, width, height, [this](engine::gl::TextureId id) { return scene_.GlTexture(id); });
}

}  // namespace app
