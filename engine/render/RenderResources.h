#pragma once
// What BuildRenderFrame needs from the renderer that draws the frame: its
// ids for texture names, height-field ground meshes and model meshes. The windowed
// runner answers from the GL scene renderer (uploading on first use); headless
// runs and tests use NullRenderResources or a fake.

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/render/gl/RenderFrame.h"

namespace engine {

class MeshRenderer;
struct Model;

// The renderer's mesh ids for a model: parts[mesh][part] draws part `part`
// of the model's mesh `mesh`.
struct ModelMeshes {
  std::vector<std::vector<std::uint32_t>> parts;
};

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
  // The mesh ids of a model's parts, uploaded on first use and kept (with
  // the model) while the resources live; nullptr when it cannot be drawn.
  // Asked every frame: answer from a cache.
  virtual const ModelMeshes* MeshesOf(const std::shared_ptr<const Model>& model) = 0;
};

// No textures and no custom meshes.
class NullRenderResources final : public RenderResources {
 public:
  gl::TextureId Texture(std::string_view) override { return 0; }
  std::optional<std::uint32_t> HeightFieldMesh(const MeshRenderer&) override {
    return std::nullopt;
  }
  const ModelMeshes* MeshesOf(const std::shared_ptr<const Model>&) override { return nullptr; }
};

}  // namespace engine
