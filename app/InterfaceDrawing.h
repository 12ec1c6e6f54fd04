#pragma once
// Draws the interface canvas over the 3D view: turns the canvas's draw list
// into the GL interface renderer's quads, uploading pictures and glyph atlases
// as textures the first time they are drawn and again whenever they change.

#include "engine/render/gl/SceneRenderer.h"
#include "engine/render/gl/UiRenderer.h"
#include "engine/ui/CanvasSystem.h"

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace app {

class InterfaceDrawing {
 public:
  explicit InterfaceDrawing(engine::gl::SceneRenderer& scene) : scene_(scene) {}

  // Draws `canvas`'s interface into the current framebuffer.
  void Draw(engine::ui::CanvasSystem& canvas, int width, int height);
  int LastDrawCalls() const { return ui_.LastDrawCalls(); }
  std::size_t LastQuads() const { return quads_.size(); }

 private:
  struct Uploaded {
    engine::gl::TextureId texture = 0;
    std::uint32_t version = 0;
  };
  engine::gl::TextureId PictureTexture(engine::ui::CanvasSystem& canvas, std::uint32_t id);
  engine::gl::TextureId GlyphTexture(engine::ui::CanvasSystem& canvas, std::uint32_t fontId);

  engine::gl::SceneRenderer& scene_;
  engine::gl::UiRenderer ui_;
  std::unordered_map<std::uint32_t, Uploaded> pictures_;
  std::unordered_map<std::uint32_t, Uploaded> fonts_;
  std::vector<engine::gl::UiQuad> quads_;
};

}  // namespace app
