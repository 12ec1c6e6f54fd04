#pragma once
// RenderResources over the GL scene renderer: texture names resolve to
// images registered by name (pictures made by code at start-up) and are
// uploaded on first use; height-field grounds are turned into meshes once
// per renderer and kept while the renderer lives; a model's parts are
// uploaded once per model.

#include "engine/core/Handle.h"
#include "engine/render/RenderResources.h"
#include "engine/render/gl/SceneRenderer.h"

#include <cstdint>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace engine {

class GlRenderResources final : public RenderResources {
 public:
  explicit GlRenderResources(gl::SceneRenderer& renderer);

  // Makes an RGBA8 image (rows from the bottom up) known under `name`; replaces
  // an earlier image of that name.
  void RegisterImage(std::string name, int width, int height, std::vector<std::uint8_t> rgba,
                     bool repeat = true);

  gl::TextureId Texture(std::string_view name) override;
  std::optional<std::uint32_t> HeightFieldMesh(const MeshRenderer& renderer) override;
  const ModelMeshes* MeshesOf(const std::shared_ptr<const Model>& model) override;

 private:
  struct Image {
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgba;
    bool repeat = true;
    gl::TextureId id = 0;  // 0 until uploaded
  };
  struct Ground {
    std::uint32_t mesh = 0;
    std::size_t samples = 0;
    int columns = 0;
    float cellSize = 0;
  };
  gl::SceneRenderer& renderer_;
  std::unordered_map<std::string, Image> images_;
  std::unordered_set<std::string> warned_;
  std::unordered_map<std::uint64_t, Ground> grounds_;  // by the renderer's handle
  // Kept with their model, so a model's address is never reused for another.
  std::unordered_map<const Model*, std::pair<std::shared_ptr<const Model>, ModelMeshes>> models_;
};

}  // namespace engine
