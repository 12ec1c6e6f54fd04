#pragma once
// What BuildRenderFrame needs from the renderer that draws the frame: its
// ids for texture names and for height-field ground meshes. The windowed
// runner answers from the GL scene renderer (uploading on first use); headless
// runs and tests use NullRenderResources or a fake.

#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/render/gl/RenderFrame.h"

namespace engine {

class MeshRenderer;

class RenderResources {
 public:
  virtual ~RenderResources() = default;
  // The texture for a material's texture name; 0 (plain colour) for an
  // empty or unknown name.
  virtual gl::TextureId Texture(std::string_view name) = 0;
  // The mesh id for the renderer's height field (shape HeightField), made
  // from its samples as gl::MakeHeightField lays them out; no value when it
  // cannot be made, and the ground is then not drawn. Asked every frame:
  // answer from a cache.
  virtual std::optional<std::uint32_t> HeightFieldMesh(const MeshRenderer& renderer) = 0;
};

// No textures and no custom meshes.
class NullRenderResources final : public RenderResources {
 public:
  gl::TextureId Texture(std::string_view) override { return 0; }
  std::optional<std::uint32_t> HeightFieldMesh(const MeshRenderer&) override {
    return std::nullopt;
  }
};

}  // namespace engine
